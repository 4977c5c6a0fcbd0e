/*
 * Checks a move along a circle around a given centre by an angle in degrees, where a positive
 * angle turns anticlockwise.
 */
#include "scene/actions/move/VoCircleBy.h"

#include <cmath>

#include "ActionFixture.h"

using engine::Vec2;
using engine::Vec3;
using qb::VoCircleBy;
using scenetest::ExpectNear;
using VoCircleByTest = scenetest::ActionTest;

TEST_F(VoCircleByTest, SixtyDegreesAnticlockwiseAroundACentreToTheLeft) {
  object->transform()->SetLocalPosition({1, 0, 0});
  auto state = Start(std::make_shared<VoCircleBy>(1.0f, Vec2{0, 0}, 60));
  StepUntilDone(*state, 0.25f);
  // From angle 0 at radius 1, a turn of 60 degrees ends at (cos 60, sin 60) = (0.5, 0.866).
  ExpectNear(LocalPosition(), {0.5f, std::sqrt(3.0f) / 2, 0});
  EXPECT_EQ(std::make_shared<VoCircleBy>(1.0f, Vec2{}, 60)->Reverse(), nullptr);
}

TEST_F(VoCircleByTest, TheRadiusCountsTheStartZAndThePathLiesAtZeroZ) {
  object->transform()->SetLocalPosition({3, 0, 4});
  auto state = Start(std::make_shared<VoCircleBy>(1.0f, Vec2{0, 0}, 90));
  state->Update(0);
  // The radius is the length of (3, 0, 4), which is 5, so the first update already moves the
  // object from x 3 to x 5 and its z to 0.
  ExpectNear(LocalPosition(), {5, 0, 0});
  state->Update(1);
  ExpectNear(LocalPosition(), {0, 5, 0});
}
