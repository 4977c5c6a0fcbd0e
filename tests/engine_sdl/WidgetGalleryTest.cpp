// Every widget of the UI toolkit on one screen, made from a layout document with the UI kit's
// art, as a player would see it: pressed and disabled buttons, toggles, a slider, a focused text
// field with its caret, filled images, a scrolled and clipped list of 50 rows, a grid and
// wrapped text. Drawn headless by the software renderer and in a window, written to
// screenshots/widget_gallery*.png in the build folder to look at, and checked pixel by pixel
// with a tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "SceneFixture.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine_sdl/OffscreenRenderer.h"

using engine::Bitmap;
using engine::Color;

namespace {
class WidgetGalleryTest : public sdltest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::ifstream in(std::filesystem::path(QB_TEST_SOURCE_DIR) / "engine_sdl" / "WidgetGallery.json");
    ASSERT_TRUE(in) << "the gallery's layout document is missing";
    document = nlohmann::json::parse(in);
  }

  // The gallery as it stands three frames after it opened: the shop button held down, the text
  // field focused after that.
  void Build() {
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    gallery = engine::Prefab(document["gallery"]).Instantiate(canvas->transform());
    engine::Transform* content = Find("ScrollView/Content");
    for (int i = 1; i <= 50; ++i) {
      engine::GameObject* row = engine::Prefab::InstantiateTree(document["row"], content);
      row->transform()->Find("tb_row")->gameObject()->GetComponent<engine::Text>()->SetText("Level " + std::to_string(i));
    }
    engine_->Step();
    Find("ScrollView")->gameObject()->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.9f);
    engine::Input::PushTouch(0, engine::TouchPhase::Began, kShopButton);
    engine_->Step();
    Find("panel/inputfield")->gameObject()->GetComponent<engine::InputField>()->ActivateInputField();
    engine_->Step();
  }
  engine::Transform* Find(const char* path) const { return gallery->transform()->Find(path); }

  static void Expect(const Bitmap& image, int x, int y, Color want, const char* what) {
    SCOPED_TRACE(what);
    ExpectColour(image, x, y, want);
  }

  // A texel of a sprite of the UI kit (x, y from its top-left).
  static Color Texel(const char* sprite, int x, int y) {
    auto s = engine::SpriteAtlas::Find("Art/ui", sprite);
    return s ? s->texture()->GetPixel(s->rect().x + x, s->rect().y + y) : Color::Clear();
  }
  // A texel drawn over a colour.
  static Color Over(Color top, Color under) { return Color::Lerp(under, {top.r, top.g, top.b, 1}, top.a); }
  static float Distance(Color a, Color b) { return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}); }
  // Pixels in [x0, x1) x [y0, y1) within a tolerance of a colour.
  static int Count(const Bitmap& image, int x0, int y0, int x1, int y1, Color want, float tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Distance(image.GetPixel(x, y), want) <= tolerance;
    return n;
  }

  // What the gallery must show, sampled away from edges (pixels from the top-left).
  static void ExpectTheGallery(const Bitmap& image) {
    ASSERT_EQ(image.width(), 720);
    ASSERT_EQ(image.height(), 1280);
    // Buttons: sliced, at their top border; the shop button held down shows its pressed look,
    // the one that is not interactable its disabled look
    Expect(image, 162, 205, Texel("button_green", 96, 19), "play button");
    Expect(image, 360, 205, Texel("button_orange_pressed", 96, 19), "pressed shop button");
    EXPECT_GT(Distance(Texel("button_orange_pressed", 96, 19), Texel("button_orange", 96, 19)), 0.1f);
    Expect(image, 558, 205, Texel("button_disabled", 96, 19), "disabled button");
    // Toggles: the check box on, the switch off
    Expect(image, 94, 332, Texel("checkbox_on", 32, 32), "check mark");
    Expect(image, 398, 332, Texel("toggle_off", 28, 28), "switch off");
    // The slider at 0.6: filled, then the bare track
    Color panel = Texel("panel_blue", 80, 80);
    Expect(image, 120, 412, Over(Texel("slider_fill", 32, 12), panel), "slider fill");
    Expect(image, 550, 412, Over(Texel("slider_track", 32, 12), panel), "slider track");
    // The focused text field's caret right after the text
    EXPECT_GT(Count(image, 200, 490, 300, 520, Color::FromBytes(0xe0, 0x40, 0x2a), 0.05f), 20) << "caret";
    // The coin filled 70 % clockwise from the top: its upper left quarter is not drawn
    Expect(image, 95, 585, panel, "coin's open wedge");
    Expect(image, 140, 630, Texel("icon_coin", 70, 70), "coin");
    // The bar filled 40 %
    Color bar = image.GetPixel(460, 608), rest = image.GetPixel(620, 608);
    EXPECT_TRUE(bar.r > 0.9f && bar.b < 0.45f) << "filled part of the bar";
    EXPECT_GT(rest.b, rest.r) << "empty part of the bar";
    // The list is clipped at its top: above it the background, just inside it a row
    Expect(image, 200, 735, Texel("background", 200, 735), "above the list");
    EXPECT_GT(Distance(image.GetPixel(200, 745), Texel("background", 200, 745)), 0.15f) << "the top row, cut";
    // A grid cell's item
    Color golds = image.GetPixel(437, 830);
    EXPECT_TRUE(golds.r > 0.9f && golds.b < 0.5f) << "gold coins in the grid";
    // Text: the title, the first wrapped line, and nothing of the line that did not fit
    EXPECT_GT(Count(image, 260, 45, 460, 95, Color::White(), 0.03f), 300) << "title";
    EXPECT_GT(Count(image, 390, 1010, 700, 1040, Color::White(), 0.03f), 150) << "first line of the paragraph";
    EXPECT_EQ(Count(image, 390, 1214, 700, 1240, Color::White(), 0.03f), 0) << "the line left out";
  }

  static constexpr engine::Vec2 kShopButton{360, 1280 - 231};
  nlohmann::json document;
  engine::GameObject* gallery = nullptr;
};

using WidgetGalleryWindowTest = sdltest::InWindow<WidgetGalleryTest>;
}  // namespace

TEST_F(WidgetGalleryTest, TheSoftwareRendererDrawsEveryWidget) {
  Build();
  engine::OffscreenRenderer target(720, 1280);
  ASSERT_TRUE(target.ok());
  target.Render();
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(target.SavePng("screenshots/widget_gallery.png"));
  auto pixels = target.ReadPixels();
  ASSERT_TRUE(pixels);
  ExpectTheGallery(*pixels);
}

TEST_F(WidgetGalleryTest, LaterFramesKeptStretchedAndBlendedByUsLookTheSame) {
  // The first frame stretches everything in passing; the next keep the stretched pictures and
  // blend them with our own blending
  Build();
  engine::OffscreenRenderer target(720, 1280);
  ASSERT_TRUE(target.ok());
  target.Render();
  auto first = target.ReadPixels();
  target.Render();
  target.Render();
  auto later = target.ReadPixels();
  ASSERT_TRUE(first && later);
  int differing = 0;
  for (int y = 0; y < 1280; ++y)
    for (int x = 0; x < 720; ++x) differing += Distance(first->GetPixel(x, y), later->GetPixel(x, y)) > 4 / 255.0f;
  EXPECT_LT(differing, 720 * 1280 / 200);  // under half a percent, at the edges of stretched parts
  ExpectTheGallery(*later);
}

TEST_F(WidgetGalleryWindowTest, TheWindowDrawsTheSameGallery) {
  Build();
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/widget_gallery_window.png"));
  ExpectTheGallery(*pixels);
}
