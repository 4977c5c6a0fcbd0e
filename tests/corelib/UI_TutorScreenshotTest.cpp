// A tutorial hole over a button on the dimmed screen, as the software renderer draws it: the
// button shows through a soft-edged round hole, everything else is dimmed. Written to
// screenshots/tutor_hole.png in the build folder; the shipped tutorials' sliced hole, turned in a
// tinted mask, to screenshots/tutor_hole_turned.png.
#include <gtest/gtest.h>

#include <cmath>

#include "TutorFixture.h"
#include "corelib/tutor/UI_TutorTouchUIObjet.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "support/Screenshot.h"

using corelibtest::Json;

namespace {

// White, opaque inside a rounded square, fading out over its last 8 pixels.
std::shared_ptr<engine::Sprite> HoleSprite(engine::Sprite::Border border = {}) {
  auto page = std::make_shared<engine::Bitmap>(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      float dx = std::max(std::fabs(x - 63.5f) - 28, 0.0f), dy = std::max(std::fabs(y - 63.5f) - 28, 0.0f);
      float outside = std::sqrt(dx * dx + dy * dy) - 28;  // distance past a rounded square's edge
      page->SetPixel(x, y, {1, 1, 1, std::clamp(-outside / 8, 0.0f, 1.0f)});
    }
  return std::make_shared<engine::Sprite>("tutor_hole", page, engine::RectInt{0, 0, 128, 128}, engine::Vec2{0.5f, 0.5f}, 100.0f,
                                          border);
}

float Distance(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) * 255;
}

class UI_TutorScreenshotTest : public corelibtest::TutorTest {
 protected:
  // Runs a tutorial that points at the button with this hole, up to its touch step.
  void PointAtTheButton(const Json& touch, std::shared_ptr<engine::Sprite> hole) {
    OpenForm();
    Tutorials({{"tap", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}, {"EndAlpha_", 0.8}}, touch}}});
    static_cast<qb::UI_TutorTouchUIObjet*>(tutor->GetData()->GetTutorAtomData("tap")->GetDataByIndex(1))->MaskImage_ = std::move(hole);
    tutor->RunTutorWithName("tap", nullptr);
    Frames(3);
    ASSERT_EQ(tutor->GetCurrentRunningDataIndex(), 1);
  }
};

}  // namespace

TEST_F(UI_TutorScreenshotTest, HoleOverAButtonOnTheDimmedScreen) {
  Json touch = {{"$type", "UI_TutorTouchUIObjet"}, {"WindowName_", "UIFormB"}, {"LayerName_", "Popup"}, {"ControlName_", "btn_go"}};
  PointAtTheButton(touch, HoleSprite());

  auto pixels = testsupport::Screenshot("tutor_hole");
  ASSERT_TRUE(pixels);
  const engine::Color white = engine::Color::White(), dimmed{0.2f, 0.2f, 0.2f, 1};
  constexpr float kTolerance = 16;
  // Pixels from the top-left: the button's centre (360, 640), the panel's (360, 340).
  EXPECT_LT(Distance(pixels->GetPixel(360, 640), white), kTolerance);
  EXPECT_LT(Distance(pixels->GetPixel(300, 625), white), kTolerance);
  EXPECT_LT(Distance(pixels->GetPixel(360, 340), dimmed), kTolerance);
  // The hole's rounded corner is dimmed at the button's very corner, and the screen around.
  EXPECT_GT(Distance(pixels->GetPixel(262, 592), white), 60);
  EXPECT_LT(Distance(pixels->GetPixel(360, 800), pixels->GetPixel(600, 1100)), kTolerance);
  EXPECT_LT(pixels->GetPixel(600, 1100).r, 0.25f);
}

TEST_F(UI_TutorScreenshotTest, ASlicedHoleTurnedInATintedMask) {
  Json touch = {{"$type", "UI_TutorTouchUIObjet"}, {"WindowName_", "UIFormB"}, {"LayerName_", "Popup"}, {"ControlName_", "btn_go"},
                {"MaskImageType_", 1}};
  PointAtTheButton(touch, HoleSprite({48, 48, 48, 48}));
  // Turned half upright, as an entry action may, over a mask in a deep blue instead of black.
  engine::Transform* hole = Layer()->transform()->Find("TutorHole");
  ASSERT_NE(hole, nullptr);
  hole->SetLocalRotation(engine::Quat::Euler(0, 0, 45));
  const engine::Color tint{0.2f, 0.3f, 0.6f, 1};
  Layer()->MaskLayer()->SetColor(tint);
  Frames(1);

  auto pixels = testsupport::Screenshot("tutor_hole_turned");
  ASSERT_TRUE(pixels);
  ASSERT_NE(engine::Camera::main(), nullptr);
  const engine::Color screen = engine::Camera::main()->backgroundColor(), white = engine::Color::White();
  const engine::Color tintedScreen = engine::Color::Lerp(screen, tint, 0.8f), tintedWhite = engine::Color::Lerp(white, tint, 0.8f);
  constexpr float kTolerance = 16;
  // The hole's long side now rises to the right from the button's centre (360, 640): the
  // button's middle shows, and the empty screen past the button's top edge along that side.
  EXPECT_LT(Distance(pixels->GetPixel(360, 640), white), kTolerance);
  EXPECT_LT(Distance(pixels->GetPixel(417, 583), screen), kTolerance);
  EXPECT_LT(Distance(pixels->GetPixel(303, 697), screen), kTolerance);
  // Beside the turned hole, inside the box around it, all is dimmed: the button's far corners
  // and the screen.
  EXPECT_LT(Distance(pixels->GetPixel(262, 685), tintedWhite), kTolerance);
  EXPECT_LT(Distance(pixels->GetPixel(458, 595), tintedWhite), kTolerance);
  EXPECT_LT(Distance(pixels->GetPixel(450, 550), tintedScreen), kTolerance);
  EXPECT_LT(Distance(pixels->GetPixel(600, 1100), tintedScreen), kTolerance);
}
