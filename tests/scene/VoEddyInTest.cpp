/*
 * Checks moves that spiral in the plane: one that winds into a given end point and one that winds
 * away from its start. The inward move works on the world position, puts z at 0 and turns the
 * object to its heading. Neither can be reversed.
 */
#include "scene/actions/move/VoEddyIn.h"

#include "ActionFixture.h"
#include "scene/actions/move/VoEddyOut.h"
#include "scene/actions/move/VoMoveBy.h"

using engine::Vec2;
using engine::Vec3;
using qb::VoEddyIn;
using qb::VoEddyOut;
using scenetest::ExpectNear;
using VoEddyInTest = scenetest::ActionTest;

TEST_F(VoEddyInTest, WithoutATurnItIsAStraightWorldMoveFacingItsHeading) {
  object->transform()->SetPosition({0, 0, 2});
  auto state = Start(std::make_shared<VoEddyIn>(1.0f, 4, 4, 0));
  state->Update(0);
  state->Update(0.5f);
  // The start z of 2 is dropped at once and not faded out, otherwise z would be 1 here.
  ExpectNear(object->transform()->position(), {2, 2, 0});
  // heading 45 degrees: the z angle is 90 - 45
  EXPECT_NEAR(object->transform()->localEulerAngles().z, 45, 1e-3f);
  state->Update(1);
  ExpectNear(object->transform()->position(), {4, 4, 0});
}

TEST_F(VoEddyInTest, ASpiralStartsAtTheStartTurnsAndEndsExactlyOnTheEnd) {
  object->transform()->SetPosition({2, 0, 0});
  auto state = Start(std::make_shared<VoEddyIn>(1.0f, Vec2{0, 0}, 360));
  state->Update(0);
  // At progress 0 the full offset from the end is left and nothing is turned yet, so the object
  // stays at its start.
  ExpectNear(object->transform()->position(), {2, 0, 0});
  state->Update(0.5f);  // half the offset, turned half a turn: (-2, 0) × 0.5 turned by 180
  ExpectNear(object->transform()->position(), {-1, 0, 0});
  state->Update(1);
  ExpectNear(object->transform()->position(), {0, 0, 0});
}

TEST_F(VoEddyInTest, AMoveBesideItShiftsTheEndPoint) {
  auto eddy = Start(std::make_shared<VoEddyIn>(1.0f, Vec2{4, 0}, 90));
  auto move = Start(std::make_shared<qb::VoMoveBy>(1.0f, 0, 3));
  // Before the eddy's fifth and last update the move has added 2.25 of its 3 in y. The eddy must
  // keep that amount when it writes its end, and the move's own last step then adds the remaining
  // 0.75.
  for (int i = 0; i < 5; ++i) {
    eddy->Step(0.25f);
    move->Step(0.25f);
  }
  ExpectNear(object->transform()->position(), {4, 3, 0});
}

TEST_F(VoEddyInTest, EddyOutOfAQuarterTurnEndsAQuarterTurnAwayAtTheSameDistance) {
  object->transform()->SetLocalPosition({1, 1, 0});
  auto state = Start(std::make_shared<VoEddyOut>(1.0f, Vec2{3, 1}, 90));
  StepUntilDone(*state, 0.25f);
  // The offset from the start to the given point is (2, 0). Turned by 90 degrees it is (0, 2), so
  // the object ends at (1, 3) and not at the given point.
  ExpectNear(LocalPosition(), {1, 3, 0});
  EXPECT_EQ(std::make_shared<VoEddyOut>(1.0f, Vec2{}, 90)->Reverse(), nullptr);
  EXPECT_EQ(std::make_shared<VoEddyIn>(1.0f, Vec2{}, 90)->Reverse(), nullptr);
}
