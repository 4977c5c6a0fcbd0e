/*
 * Checks relative moves, alone and together with other changes to the same object's position. Each
 * run writes the position step by step, yet movement from elsewhere between its steps is kept,
 * which lets two relative moves add up. A move to a fixed end does not take over such shifts. The
 * first Step of a run gives progress 0 whatever time it is passed, so a run needs one step more
 * than its duration divided by the step.
 */
#include "scene/actions/move/VoMoveBy.h"

#include "ActionFixture.h"
#include "scene/actions/move/VoMoveTo.h"

using engine::Vec3;
using qb::VoMoveBy;
using qb::VoMoveTo;
using scenetest::ExpectNear;
using VoMoveByTest = scenetest::ActionTest;

TEST_F(VoMoveByTest, PositionFollowsStartPlusDeltaTimesProgress) {
  object->transform()->SetLocalPosition({1, 2, 3});
  auto state = Start(std::make_shared<VoMoveBy>(1.0f, Vec3{10, -4, 2}));
  // The first step of 0.25 s still gives 0, so the end comes with the fifth step.
  const float expectedT[] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (float t : expectedT) {
    SCOPED_TRACE(t);
    state->Step(0.25f);
    ExpectNear(LocalPosition(), Vec3{1, 2, 3} + Vec3{10, -4, 2} * t);
  }
  EXPECT_TRUE(state->IsDone());
}

TEST_F(VoMoveByTest, TwoMovesStartedTogetherAddUp) {
  auto a = Start(std::make_shared<VoMoveBy>(1.0f, 100, 0));
  auto b = Start(std::make_shared<VoMoveBy>(1.0f, 0, 50));
  for (int i = 0; i < 5; ++i) {
    a->Step(0.25f);
    b->Step(0.25f);
  }
  ExpectNear(LocalPosition(), {100, 50, 0});
}

TEST_F(VoMoveByTest, OtherCodeMovingTheObjectShiftsTheRestOfThePath) {
  auto state = Start(std::make_shared<VoMoveBy>(1.0f, 10, 0));
  state->Step(0.5f);
  state->Step(0.5f);
  // The object is at x = 5 here; the shift of 7 in y must outlast the last step, which gives (10,
  // 7).
  object->transform()->SetLocalPosition(LocalPosition() + Vec3{0, 7, 0});
  state->Step(0.5f);
  ExpectNear(LocalPosition(), {10, 7, 0});
}

TEST_F(VoMoveByTest, AMoveToBesideAMoveByStillEndsOnItsEndPosition) {
  auto by = Start(std::make_shared<VoMoveBy>(1.0f, 100, 0));
  auto to = Start(std::make_shared<VoMoveTo>(1.0f, 5, 5));
  for (int i = 0; i < 5; ++i) {
    by->Step(0.25f);
    // The move-to is stepped last in each round, so the final position is the one it writes: (5,
    // 5), not (105, 5).
    to->Step(0.25f);
  }
  ExpectNear(LocalPosition(), {5, 5, 0});
}

TEST_F(VoMoveByTest, ADestroyedTargetIsLeftAlone) {
  auto state = Start(std::make_shared<VoMoveBy>(1.0f, 10, 0));
  // The state outlives its target, so the steps below must run without an object to move.
  engine::DestroyImmediate(object);
  state->Step(0.5f);
  state->Step(0.5f);
  EXPECT_FALSE(state->Target());
}

TEST_F(VoMoveByTest, ReverseMovesByTheNegatedDelta) {
  // The move-to was never started, so what gets negated is its end position (3, 4, 0), and the
  // result is a plain relative move.
  auto reversed = std::dynamic_pointer_cast<VoMoveBy>(std::make_shared<VoMoveTo>(2.0f, 3, 4)->Reverse());
  ASSERT_TRUE(reversed);
  EXPECT_FALSE(std::dynamic_pointer_cast<VoMoveTo>(reversed));
  EXPECT_EQ(reversed->PositionDelta(), (Vec3{-3, -4, 0}));
  EXPECT_FLOAT_EQ(reversed->Duration(), 2.0f);
}
