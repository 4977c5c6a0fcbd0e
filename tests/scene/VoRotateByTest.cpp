/*
 * Checks a turn by a given angle, added to the world angles the object has when the run starts.
 * The tests cover a single run, an endless repeat and the reverse.
 */
#include "scene/actions/transform/VoRotateBy.h"

#include "ActionFixture.h"
#include "scene/actions/composite/VoRepeatForever.h"

using qb::VoRotateBy;
using VoRotateByTest = scenetest::ActionTest;

TEST_F(VoRotateByTest, TurnsTheWorldAnglesFromTheirStart) {
  object->transform()->SetEulerAngles({0, 0, 30});
  auto state = Start(std::make_shared<VoRotateBy>(1.0f, 0, 0, 60));
  state->Update(0.5f);
  // 30 + 60 × 0.5 = 60; the angle is added to the start, not turned towards 60.
  EXPECT_NEAR(object->transform()->eulerAngles().z, 60, 1e-3f);
  state->Update(1);
  EXPECT_NEAR(object->transform()->eulerAngles().z, 90, 1e-3f);
}

TEST_F(VoRotateByTest, AnEndlessClockwiseSpinMakesOneTurnEveryFiveSeconds) {
  auto state = Start(std::make_shared<qb::VoRepeatForever>(std::make_shared<VoRotateBy>(5.0f, 0, 0, -360)));
  // The first step counts as 0 whatever its length, so the clock starts with the next one.
  state->Step(0.5f);
  StepTimes(*state, 5, 0.5f);  // 2.5 s
  EXPECT_NEAR(object->transform()->eulerAngles().z, 180, 1e-2f);
  StepTimes(*state, 4, 0.5f);  // 4.5 s: nine tenths of a clockwise turn
  // 0.9 × -360 = -324, which reads back as 36.
  EXPECT_NEAR(object->transform()->eulerAngles().z, 36, 1e-2f);
}

TEST_F(VoRotateByTest, ReverseTurnsBack) {
  // The single angle is used for x and z alike, and both come back negated.
  auto reversed = std::dynamic_pointer_cast<VoRotateBy>(std::make_shared<VoRotateBy>(1.0f, 60)->Reverse());
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->AngleX(), -60);
  EXPECT_EQ(reversed->AngleZ(), -60);
}
