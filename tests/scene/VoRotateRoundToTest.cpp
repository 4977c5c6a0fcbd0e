#include "scene/actions/move/VoRotateRoundTo.h"

#include <cmath>

#include "ActionFixture.h"
#include "scene/actions/move/VoRotateMoveRoundTo.h"

using engine::Vec3;
using qb::VoRotateMoveRoundTo;
using qb::VoRotateMoveRoundToState;
using qb::VoRotateRoundTo;
using scenetest::ExpectNear;
using VoRotateRoundToTest = scenetest::ActionTest;

namespace {
float DistanceFromCentre(engine::GameObject* object, Vec3 centre) {
  Vec3 p = object->transform()->localPosition();
  return std::hypot(p.x - centre.x, p.y - centre.y);
}
}  // namespace

TEST_F(VoRotateRoundToTest, OrbitsOnItsOwnClockFacingAwayFromTheCentre) {
  // given an orbit of radius 2 around (1, 1) from 0 through 90 degrees in one second
  auto state = Start(std::make_shared<VoRotateRoundTo>(1.0f, 2.0f, Vec3{1, 1, 0}, 0, 90));
  // when updated for 31 frames (30 frames of time)
  for (int frame = 0; frame <= 30; ++frame) {
    engine_->Step();
    state->Update(0);
  }
  // then it is at 45 degrees, its x axis pointing outwards
  ExpectNear(LocalPosition(), {1 + std::sqrt(2.0f), 1 + std::sqrt(2.0f), 0}, 1e-3f);
  EXPECT_NEAR(object->transform()->localEulerAngles().z, 45, 1e-2f);
  EXPECT_THROW(std::make_shared<VoRotateRoundTo>(1.0f, 2.0f, Vec3{}, 0, 90)->Reverse(), std::logic_error);
}

TEST_F(VoRotateRoundToTest, AnOrbitOfNoTimeIsAtItsEndAtOnce) {
  auto state = Start(std::make_shared<VoRotateRoundTo>(0.0f, 1.0f, Vec3{}, 0, 90));
  state->Update(0);
  ExpectNear(LocalPosition(), {0, 1, 0});
}

TEST_F(VoRotateRoundToTest, TheDippingOrbitKeepsItsRadiusWhenBothRadiiAreEqual) {
  auto state = Start(std::make_shared<VoRotateMoveRoundTo>(1.0f, 2.0f, 2.0f, Vec3{}, 0, 180));
  for (int frame = 0; frame < 60; ++frame) {
    engine_->Step();
    state->Update(0);
    EXPECT_NEAR(DistanceFromCentre(object, {}), 2, 1e-4f);
  }
}

TEST_F(VoRotateRoundToTest, TheDippingRadiusFallsOver85PercentThenGrowsAgain) {
  // given a radius from 3 down to 1 (a difference of 2) over one second
  auto action = std::make_shared<VoRotateMoveRoundTo>(1.0f, 1.0f, 3.0f, Vec3{}, 0, 90);
  auto state = std::static_pointer_cast<VoRotateMoveRoundToState>(Start(action));
  float lowest = 3;
  for (int frame = 0; frame < 60; ++frame) {
    engine_->Step();
    state->Update(0);
    lowest = std::min(lowest, state->CurrentRadius());
  }
  // then it dipped to about 1 and came back by about 0.225 × 2 (within a frame's step each)
  EXPECT_NEAR(lowest, 1, 0.05f);
  EXPECT_NEAR(state->CurrentRadius() - lowest, 0.45f, 0.06f);
  EXPECT_THROW(action->Reverse(), std::logic_error);
}
