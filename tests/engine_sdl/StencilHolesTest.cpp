// See-through holes cut into a mask, for every kind of picture on either side: the same frame
// drawn headless and, under a display, in a window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SceneFixture.h"
#include "engine/render/Material.h"
#include "engine/render/StencilHoles.h"
#include "support/Screenshot.h"

namespace {

using engine::Color;
using engine::Image;

// White, opaque inside a square with rounded corners of 16 px set 4 px in, fading out over 4 px.
std::shared_ptr<engine::Sprite> SoftSquare(engine::Sprite::Border border = {}) {
  auto page = std::make_shared<engine::Bitmap>(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = std::max(std::fabs(x - 31.5f) - 12, 0.0f), dy = std::max(std::fabs(y - 31.5f) - 12, 0.0f);
      float outside = std::sqrt(dx * dx + dy * dy) - 16;
      page->SetPixel(x, y, {1, 1, 1, std::clamp(-outside / 4, 0.0f, 1.0f)});
    }
  return std::make_shared<engine::Sprite>("soft", page, engine::RectInt{0, 0, 64, 64}, engine::Vec2{0.5f, 0.5f}, 100.0f, border);
}

// Opaque, red on its left half and blue on its right, with a 16 px border for slicing.
std::shared_ptr<engine::Sprite> RedAndBlue() {
  auto page = std::make_shared<engine::Bitmap>(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) page->SetPixel(x, y, x < 32 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
  return std::make_shared<engine::Sprite>("red_blue", page, engine::RectInt{0, 0, 64, 64}, engine::Vec2{0.5f, 0.5f}, 100.0f,
                                          engine::Sprite::Border{16, 16, 16, 16});
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDimmed{0.2f, 0.2f, 0.2f, 1};  // the plain mask, black at 0.8, over white

struct Probe {
  int x, y;  // pixels from the top-left
  Color want;
};

// The hole starts as a plain 200 x 200 px square at the screen's centre (360, 640), the mask as
// the whole screen in black at 0.8, over white.
struct Case {
  const char* name;
  const char* file;
  std::function<void(Image& mask, Image& hole)> setUp;
  std::vector<Probe> probes;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a sliced soft-edged hole", "sliced",
       [](Image&, Image& hole) {
         hole.SetSprite(SoftSquare({24, 24, 24, 24}));
         hole.SetType(Image::Type::Sliced);
         hole.rectTransform()->SetSizeDelta({300, 200});
       },
       // Its corners keep the sprite's roundness at the border's size; its edges are not stretched
       // soft, and what lies beyond is dimmed once, not once per slice.
       {{360, 640, kWhite}, {212, 543, kDimmed}, {360, 548, kWhite}, {220, 640, kWhite}, {360, 500, kDimmed}, {100, 100, kDimmed}}},
      {"a turned hole", "turned",
       [](Image&, Image& hole) { hole.transform()->SetLocalRotation(engine::Quat::Euler(0, 0, 45)); },
       // A diamond: its box's corners stay dimmed.
       {{360, 640, kWhite}, {360, 760, kWhite}, {480, 640, kWhite}, {445, 725, kDimmed}, {275, 555, kDimmed}}},
      {"a hole filled part way round", "radial",
       [](Image&, Image& hole) {
         hole.SetType(Image::Type::Filled);
         hole.SetFillMethod(Image::FillMethod::Radial360);
         hole.SetFillAmount(0.375f);
       },
       // Clockwise from straight down to up and left: the lower left and the left show.
       {{300, 700, kWhite}, {300, 640, kWhite}, {280, 600, kWhite}, {320, 560, kDimmed}, {420, 640, kDimmed}, {420, 700, kDimmed}}},
      {"a half-clear hole", "half_clear",
       [](Image&, Image& hole) { hole.SetColor({1, 1, 1, 0.5f}); },
       {{360, 640, {0.6f, 0.6f, 0.6f, 1}}, {100, 640, kDimmed}}},
      {"a soft hole in a textured, tinted, turned mask", "textured_mask",
       [](Image& mask, Image& hole) {
         mask.SetSprite(RedAndBlue());
         mask.SetColor({1, 1, 1, 0.5f});
         mask.transform()->SetLocalRotation(engine::Quat::Euler(0, 0, 180));
         hole.SetSprite(SoftSquare());
       },
       // Turned round, the mask's blue half is on the left; in the hole's clear corner its texture
       // shows too.
       {{360, 640, kWhite}, {100, 300, {0.5f, 0.5f, 1, 1}}, {620, 300, {1, 0.5f, 0.5f, 1}}, {262, 542, {0.5f, 0.5f, 1, 1}},
        {458, 738, {1, 0.5f, 0.5f, 1}}}},
      {"a soft hole across the slices of a sliced mask", "sliced_mask",
       [](Image& mask, Image& hole) {
         mask.SetSprite(RedAndBlue());
         mask.SetType(Image::Type::Sliced);
         mask.SetColor({0, 0, 0, 0.8f});
         hole.SetSprite(SoftSquare());
         hole.rectTransform()->SetSizeDelta({100, 100});
         hole.rectTransform()->SetAnchoredPosition({-344, 0});  // centred on the left border's edge
       },
       {{16, 640, kWhite}, {10, 640, kWhite}, {30, 640, kWhite}, {64, 592, kDimmed}, {3, 592, kDimmed}, {16, 740, kDimmed}}},
  };
  return cases;
}

class StencilHolesTest : public sdltest::SceneTest {
 protected:
  void Build(const Case& c) {
    if (root_) engine::DestroyImmediate(root_);
    root_ = engine::GameObject::Create("Canvas");
    auto* canvas = root_->AddComponent<engine::Canvas>();
    Full(canvas, "under")->SetColor(kWhite);
    hole = engine::GameObject::Create("hole", canvas->transform())->AddComponent<Image>();
    hole->rectTransform()->SetSizeDelta({200, 200});
    hole->SetMaterial(engine::Material::Shared(engine::StencilHoles::kWrite));
    mask = Full(canvas, "mask");
    mask->SetColor({0, 0, 0, 0.8f});
    mask->SetMaterial(engine::Material::Shared(engine::StencilHoles::kMask));
    c.setUp(*mask, *hole);
    engine_->Step();
  }
  static Image* Full(engine::Canvas* canvas, const char* name) {
    auto* image = engine::GameObject::Create(name, canvas->transform())->AddComponent<Image>();
    image->rectTransform()->SetAnchorMin({0, 0});
    image->rectTransform()->SetAnchorMax({1, 1});
    image->rectTransform()->SetSizeDelta({0, 0});
    return image;
  }
  static std::optional<engine::Bitmap> Headless(const std::string& name) {
    return testsupport::Screenshot("stencil_holes_" + name);
  }
  static void ExpectProbes(const engine::Bitmap& image, const Case& c) {
    for (const Probe& p : c.probes) ExpectColour(image, p.x, p.y, p.want);
  }

  engine::GameObject* root_ = nullptr;
  Image* mask = nullptr;
  Image* hole = nullptr;
};

class StencilHolesWindowTest : public sdltest::InWindow<StencilHolesTest> {};

}  // namespace

TEST_F(StencilHolesTest, EveryKindOfPictureCutsAndIsCut) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Build(c);
    auto pixels = Headless(c.file);
    ASSERT_TRUE(pixels);
    ExpectProbes(*pixels, c);
  }
}

TEST_F(StencilHolesTest, AFadedMaskAndAMovedHoleAreDrawnAsTheyAreNowNotAsTheyWere) {
  Build(Cases()[0]);  // the sliced soft-edged hole
  ASSERT_TRUE(Headless("before_the_change"));
  mask->SetColor({0, 0, 0, 0.4f});
  hole->rectTransform()->SetAnchoredPosition({0, 300});
  engine_->Step();
  auto pixels = Headless("after_the_change");
  ASSERT_TRUE(pixels);
  const Color faded{0.6f, 0.6f, 0.6f, 1};
  ExpectColour(*pixels, 360, 640, faded);  // where the hole was
  ExpectColour(*pixels, 360, 340, kWhite);
  ExpectColour(*pixels, 212, 243, faded);  // its clear corner, where it is now
  ExpectColour(*pixels, 100, 100, faded);
}

TEST_F(StencilHolesWindowTest, TheWindowCutsAsHeadless) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Build(c);
    auto window = platform->RenderAndRead();
    EXPECT_TRUE(platform->SaveScreenshot("screenshots/stencil_holes_" + std::string(c.file) + "_window.png"));
    auto headless = Headless(std::string(c.file) + "_beside_window");
    ASSERT_TRUE(window && headless);
    ExpectProbes(*window, c);
    // Everywhere alike, but for a pixel's rounding along the edges.
    int unlike = 0;
    for (int y = 0; y < 1280; y += 4)
      for (int x = 0; x < 720; x += 4) {
        Color a = window->GetPixel(x, y), b = headless->GetPixel(x, y);
        unlike += std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) > 24 / 255.0f;
      }
    EXPECT_LT(unlike, 100);
  }
}
