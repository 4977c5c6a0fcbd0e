#include "engine/render/Camera.h"

#include "ExpectNear.h"
#include "RenderFixture.h"

using engine::Vec3;
using enginetest::ExpectNear;
using enginetest::RenderTest;

TEST_F(RenderTest, ScreenAndWorldPointsConvertBothWays) {
  // The design camera shows 7.2 x 12.8 units on 720 x 1280 pixels, y up from the bottom.
  Vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
  ExpectNear(centre, {360, 640, 10}, 1e-3f);
  Vec3 corner = camera->ScreenToWorldPoint({720, 1280, 10});
  ExpectNear(corner, {3.6f, 6.4f, 0}, 1e-4f);

  // A taller screen with a larger size shows more height; a moved camera shifts the view.
  engine::Screen::SetSize(1080, 2340);
  camera->SetOrthographicSize(6.4f * 1.21875f);
  camera->transform()->SetPosition({1, 2, -10});
  Vec3 top = camera->ScreenToWorldPoint({540, 2340, 10});
  ExpectNear(top.xy(), {1, 2 + 7.8f}, 1e-4f);
  EXPECT_NEAR(camera->ScreenToWorldPoint({1080, 0, 10}).x, 1 + 3.6f, 1e-4f);
  Vec3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint({123, 456, 10}));
  ExpectNear(back.xy(), {123, 456}, 1e-2f);
}

TEST_F(RenderTest, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
  auto* other = engine::GameObject::Create("other")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), camera);
  camera->gameObject()->SetTag("Untagged");
  EXPECT_EQ(engine::Camera::main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), other);
  EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
  other->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}
