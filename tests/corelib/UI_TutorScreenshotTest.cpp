// A tutorial hole over a button on the dimmed screen, as the software renderer draws it: the
// button shows through a soft-edged round hole, everything else is dimmed. Written to
// screenshots/tutor_hole.png in the build folder.
#include <gtest/gtest.h>

#include <cmath>

#include "TutorFixture.h"
#include "corelib/tutor/UI_TutorTouchUIObjet.h"
#include "engine/render/Sprite.h"
#include "support/Screenshot.h"

using corelibtest::Json;

namespace {

// White, opaque inside a rounded square, fading out over its last 8 pixels.
std::shared_ptr<engine::Sprite> HoleSprite() {
  auto page = std::make_shared<engine::Bitmap>(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      float dx = std::max(std::fabs(x - 63.5f) - 28, 0.0f), dy = std::max(std::fabs(y - 63.5f) - 28, 0.0f);
      float outside = std::sqrt(dx * dx + dy * dy) - 28;  // distance past a rounded square's edge
      page->SetPixel(x, y, {1, 1, 1, std::clamp(-outside / 8, 0.0f, 1.0f)});
    }
  return std::make_shared<engine::Sprite>("tutor_hole", page, engine::RectInt{0, 0, 128, 128});
}

float Distance(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) * 255;
}

class UI_TutorScreenshotTest : public corelibtest::TutorTest {};

}  // namespace

TEST_F(UI_TutorScreenshotTest, HoleOverAButtonOnTheDimmedScreen) {
  OpenForm();
  Json touch = {{"$type", "UI_TutorTouchUIObjet"}, {"WindowName_", "UIFormB"}, {"LayerName_", "Popup"}, {"ControlName_", "btn_go"}};
  Tutorials({{"tap", {{{"$type", "UI_TutorStart"}, {"FadeInTime_", 0}, {"EndAlpha_", 0.8}}, touch}}});
  static_cast<qb::UI_TutorTouchUIObjet*>(tutor->GetData()->GetTutorAtomData("tap")->GetDataByIndex(1))->MaskImage_ = HoleSprite();
  tutor->RunTutorWithName("tap", nullptr);
  Frames(3);
  ASSERT_EQ(tutor->GetCurrentRunningDataIndex(), 1);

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
