#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/RenderFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteDrawTally.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine_sdl/SdlWindowPlatform.h"
#include "engine_sdl/TtfFonts.h"
#include "support/ReferencePicture.h"

namespace sdltest {

// The test scene both backends draw, on the 720 x 1280 design screen: a world pixel is
// ((x + 3.6) * 100, (6.4 - y) * 100) from the top-left. Squares are plain white sprites, so
// their colour is their tint.
class SceneTest : public enginetest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    engine::TextMeasurer::Install(&engine::TtfFonts::Instance());
  }
  void TearDown() override {
    RenderTest::TearDown();
    engine::TextMeasurer::Install(nullptr);
  }

  void Square(engine::Color color, const char* layer, int order, engine::Vec3 at, float size) {
    MakeSprite("square", color, layer, order, at)->transform()->SetLocalScale({size, size, 1});
  }

  // Made in an order unlike the drawing order, so only sorting can get it right.
  void BuildScene() {
    camera->SetBackgroundColor(kBackground);
    Square(kGreen, "Top", 0, {0.5f, 2.5f, 0}, 1);
    Square(kRed, "BubbleLayer", 0, {0, 2, 0}, 1);
    Square(kBlue, "Default", 50, {0, 2, 0}, 3);
    Square(kMagenta, "EffectLayer", 3, {-0.75f, -1, -1}, 1);  // nearer: over the yellow one
    Square(kYellow, "EffectLayer", 3, {-1.25f, -1, 1}, 1);

    auto* line = engine::GameObject::Create("line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-3, -3, 0}, {3, -3, 0}});
    line->SetWidth(0.2f);
    line->SetStartColor(kOrange);
    line->SetEndColor(kOrange);

    auto* text = engine::GameObject::Create("text")->AddComponent<engine::TextMesh>();
    text->transform()->SetPosition({0, -5, 0});
    text->SetText("HELLO");
    text->SetFontSize(80);

    auto* bubble = engine::GameObject::Create("bubble")->AddComponent<engine::SpriteRenderer>();
    bubble->transform()->SetPosition({2.5f, 5, 0});
    bubble->SetSprite(engine::SpriteAtlas::Find("Atlas/bubbles", "red"));
    bubble->SetSortingLayerName("BubbleLayer");

    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto* veil = engine::GameObject::Create("veil", canvas->transform())->AddComponent<engine::Image>();
    veil->SetColor({1, 1, 1, 0.5f});
    veil->rectTransform()->SetAnchorMin({0, 1});
    veil->rectTransform()->SetAnchorMax({0, 1});
    veil->rectTransform()->SetSizeDelta({100, 100});
    veil->rectTransform()->SetAnchoredPosition({50, -50});
  }

  // Beside the scene: one generated placeholder drawn, and an image and a sprite whose templates
  // name sprites that no atlas holds; a placeholder on a hidden object is not drawn.
  static constexpr engine::SpriteDrawCounts kUnartedDraws{1, 2};
  void AddUnartedPictures() {
    engine::SpriteAtlas::RegisterGenerator("Test/stand_ins", [] {
      engine::SpriteAtlas::Picture picture{"stand_in", engine::Bitmap(20, 20)};
      picture.placeholder = true;
      return std::vector<engine::SpriteAtlas::Picture>{picture};
    });
    auto placeholder = engine::SpriteAtlas::Find("Test/stand_ins", "stand_in");
    MakeSprite("stand_in", kRed)->SetSprite(placeholder);
    auto* hidden = MakeSprite("hidden_stand_in", kRed);
    hidden->SetSprite(placeholder);
    hidden->gameObject()->SetActive(false);
    engine::Prefab::InstantiateTree(nlohmann::json::parse(R"({"name": "unarted", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "no_such_ball"}}], "children": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "panel", "components": [{"type": "RectTransform"},
            {"type": "Image", "fields": {"atlas": "Art/ui", "sprite": "no_such_panel"}}]},
          {"name": "veil", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})"),
                                     nullptr);
  }

  static void ExpectColour(const engine::Bitmap& image, int x, int y, engine::Color want) {
    engine::Color got = image.GetPixel(x, y);
    constexpr float kTolerance = 12 / 255.0f;
    EXPECT_NEAR(got.r, want.r, kTolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, kTolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, kTolerance) << "blue at " << x << "," << y;
  }

  static int BrightPixels(const engine::Bitmap& image, int x0, int y0, int x1, int y1) {
    auto bright = [](engine::Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    return testsupport::MatchingPixels(image, x0, y0, x1, y1, bright);
  }

  // What the scene must show, sampled away from every edge.
  static void ExpectTheScene(const engine::Bitmap& image) {
    ASSERT_EQ(image.width(), 720);
    ASSERT_EQ(image.height(), 1280);
    ExpectColour(image, 600, 700, kBackground);
    ExpectColour(image, 250, 330, kBlue);     // the big Default square, beneath
    ExpectColour(image, 330, 470, kRed);      // BubbleLayer over Default despite a lower order
    ExpectColour(image, 385, 415, kGreen);    // Top over BubbleLayer
    ExpectColour(image, 440, 360, kGreen);
    ExpectColour(image, 200, 740, kYellow);   // same layer and order: the nearer one on top
    ExpectColour(image, 260, 740, kMagenta);
    ExpectColour(image, 320, 740, kMagenta);
    ExpectColour(image, 360, 940, kOrange);   // the line, 20 px thick at y = 940
    ExpectColour(image, 360, 965, kBackground);
    EXPECT_GT(BrightPixels(image, 160, 1090, 560, 1190), 300);  // the text's glyphs
    EXPECT_EQ(BrightPixels(image, 0, 1200, 720, 1280), 0);
    engine::Color bubble = image.GetPixel(610, 140);
    EXPECT_GT(bubble.r, bubble.g + 0.3f);  // the atlas's red ball
    ExpectColour(image, 50, 50, engine::Color::Lerp(kBackground, engine::Color::White(), 0.5f));  // the overlay veil
    ExpectColour(image, 150, 50, kBackground);
  }

  static constexpr engine::Color kBackground{0.1f, 0.1f, 0.15f, 1};
  static constexpr engine::Color kRed{1, 0, 0, 1};
  static constexpr engine::Color kGreen{0, 1, 0, 1};
  static constexpr engine::Color kBlue{0, 0, 1, 1};
  static constexpr engine::Color kYellow{1, 1, 0, 1};
  static constexpr engine::Color kMagenta{1, 0, 1, 1};
  static constexpr engine::Color kOrange{1, 0.5f, 0, 1};
};

// Whether a window can open: not with the dummy video driver or without a display. A window
// test then skips, unless QB_REQUIRE_DISPLAY is set (ctest's run under Xvfb), where that is also
// a failure.
inline bool DisplayOrFail() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if ((!driver || std::strcmp(driver, "dummy") != 0) && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")))
    return true;
  if (std::getenv("QB_REQUIRE_DISPLAY")) ADD_FAILURE() << "no display";
  return false;
}

// A fixture of a scene test with a 720 x 1280 window for the engine; without a display it skips
// (see DisplayOrFail).
template <typename Base>
class InWindow : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    if (!DisplayOrFail()) GTEST_SKIP() << "no display";
    engine::SdlWindowPlatform::Options options;
    options.width = 720;
    options.height = 1280;
    platform = std::make_unique<engine::SdlWindowPlatform>(options);
    if (!platform->ok()) {
      if (std::getenv("QB_REQUIRE_DISPLAY")) FAIL() << "no window: " << platform->error();
      GTEST_SKIP() << "no window: " << platform->error();
    }
    this->engine_->SetPlatform(platform.get());
  }
  void TearDown() override {
    if (this->engine_) this->engine_->SetPlatform(nullptr);
    platform.reset();
    Base::TearDown();
  }

  std::unique_ptr<engine::SdlWindowPlatform> platform;
};

}  // namespace sdltest
