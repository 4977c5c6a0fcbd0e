/*
 * These tests check how the camera's view grows on screens taller than the design. HeightFactor
 * turns a screen size into a factor of at least 1 in the cases here, RefreshAdjust applies it to
 * the orthographic size or the field of view, and Display::Init then picks up the result. Display
 * must therefore be initialised after the camera has been adjusted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "play/Display.h"
#include "play/screen/CameraAdjust.h"

namespace qb::testing {
namespace {

TEST(CameraAdjustTest, TallerScreensShowMoreHeight) {
  struct Case {
    int width, height;
    float factor;
  };
  // The height is first scaled to the design's width of 720: 2340 * 720 / 1080 = 1560, and 1560 /
  // 1280 = 1.21875. For 1536x2048 that gives 960, less than 1280, so the factor stays at 1.
  for (const Case& c : {Case{1080, 1920, 1}, Case{1080, 2340, 1.21875f}, Case{1536, 2048, 1}, Case{720, 1281, 1281.0f / 1280}}) {
    EXPECT_FLOAT_EQ(CameraAdjust::HeightFactor(c.width, c.height), c.factor) << c.width << "x" << c.height;
  }
  // A design of 4 x 8 on 8 x 17 gives 8.5 and on 8 x 19 gives 9.5: halves go to the even neighbour.
  EXPECT_FLOAT_EQ(CameraAdjust::HeightFactor(8, 17, 4, 8), 8.0f / 8);
  EXPECT_FLOAT_EQ(CameraAdjust::HeightFactor(8, 19, 4, 8), 10.0f / 8);
}

TEST(CameraAdjustTest, TheCameraTakesItsSizeWhenCreatedAndDisplayReadsIt) {
  engine::Engine engine;
  engine::Screen::SetSize(1080, 2340);
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->transform()->SetPosition(engine::Vec3{0, 0, -10});
  auto* camera = object->AddComponent<engine::Camera>();
  auto* adjust = object->AddComponent<CameraAdjust>();
  // The angle that spans 6.4 units to either side at a distance of 10, about 65.2 degrees.
  EXPECT_FLOAT_EQ(adjust->mDefaultFOV, 2 * std::atan(6.4f / 10) * 57.29578f);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 2 * 1.21875f);  // the template's 6.4 comes with the play scene

  adjust->mDefaultOrthographicSize = 6.4f;
  adjust->RefreshAdjust();
  Display::Init();
  EXPECT_FLOAT_EQ(Display::visible_half_height(), 6.4f * 1.21875f);
  EXPECT_FLOAT_EQ(Display::visible_height(), 2 * 6.4f * 1.21875f);
  camera->SetOrthographic(false);
  adjust->RefreshAdjust();
  EXPECT_FLOAT_EQ(camera->fieldOfView(), adjust->mDefaultFOV * 1.21875f);
  // The screen size and Display's values are shared by the process, so both are put back for the
  // tests that follow.
  engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
  engine::DestroyImmediate(object);
  Display::Init();
}

}  // namespace
}  // namespace qb::testing
