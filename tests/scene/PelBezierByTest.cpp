/*
 * Drives cubic curve moves on the object's local position, once with points given as offsets from
 * the start and once with absolute points. Runs are advanced either by Update, which takes the
 * progress from 0 to 1, or by Step, which takes a frame time and works out the progress itself.
 */
#include "scene/actions/move/PelBezierBy.h"

#include "ActionFixture.h"
#include "scene/actions/move/PelBezierTo.h"
#include "scene/actions/move/VoMoveBy.h"

using engine::Vec3;
using qb::PelBezierBy;
using qb::PelBezierConfig;
using qb::PelBezierTo;
using scenetest::ExpectNear;
using PelBezierByTest = scenetest::ActionTest;

TEST_F(PelBezierByTest, FollowsTheCubicCurveFromTheStart) {
  object->transform()->SetLocalPosition({1, 1, 0});
  auto state = Start(std::make_shared<PelBezierBy>(1.0f, PelBezierConfig{{0, 4, 0}, {4, 4, 0}, {4, 0, 0}}));
  state->Update(0.5f);
  // 3 u² t c1 + 3 u t² c2 + t³ end at t = 0.5: 0.375 c1 + 0.375 c2 + 0.125 end
  ExpectNear(LocalPosition(), Vec3{1, 1, 0} + Vec3{2, 3, 0});
  state->Update(1);
  ExpectNear(LocalPosition(), {5, 1, 0});
}

TEST_F(PelBezierByTest, BezierToThroughItsOwnEndsIsAStraightLineEndingExactly) {
  object->transform()->SetLocalPosition({2, 0, 0});
  auto state = Start(std::make_shared<PelBezierTo>(1.0f, PelBezierConfig{{2, 0, 0}, {8, 0, 0}, {8, 0, 0}}));
  for (float t : {0.25f, 0.5f, 0.75f}) {
    state->Update(t);
    EXPECT_NEAR(LocalPosition().y, 0, 1e-6f);
  }
  // The end is compared without a tolerance, so progress 1 has to land on the end point itself and
  // not on a rounded sum.
  state->Update(1);
  EXPECT_EQ(LocalPosition(), (Vec3{8, 0, 0}));
}

TEST_F(PelBezierByTest, ItEndsAtItsOffsetPlusTheShiftOfAMoveBesideIt) {
  auto bezier = Start(std::make_shared<PelBezierBy>(1.0f, PelBezierConfig{{0, 4, 0}, {4, 4, 0}, {4, 0, 0}}));
  auto move = Start(std::make_shared<qb::VoMoveBy>(0.5f, 0, 0, 3));
  // The curve's first step gives progress 0, so a run of 1 s needs five steps of 0.25 s. The move
  // is through after its third, so the curve's last two writes must keep the whole z shift of 3.
  for (int i = 0; i < 5; ++i) {
    bezier->Step(0.25f);
    move->Step(0.25f);
  }
  ExpectNear(LocalPosition(), {4, 0, 3});
}

TEST_F(PelBezierByTest, ReverseFliesTheCurveBackFromItsEnd) {
  auto reversed = std::dynamic_pointer_cast<PelBezierBy>(
      std::make_shared<PelBezierBy>(1.0f, PelBezierConfig{{1, 0, 0}, {2, 1, 0}, {3, 3, 0}})->Reverse());
  ASSERT_TRUE(reversed);
  // Reversed points count from the old end: the first is c2 - end = (2, 1) - (3, 3), the second c1
  // - end = (1, 0) - (3, 3), and the end is negated.
  EXPECT_EQ(reversed->BezierConfig().ControlPoint1, (Vec3{-1, -2, 0}));
  EXPECT_EQ(reversed->BezierConfig().ControlPoint2, (Vec3{-2, -3, 0}));
  EXPECT_EQ(reversed->BezierConfig().EndPosition, (Vec3{-3, -3, 0}));
}
