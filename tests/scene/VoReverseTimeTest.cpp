#include "scene/actions/composite/VoReverseTime.h"

#include "ActionFixture.h"
#include "scene/actions/move/VoMoveBy.h"

using qb::VoReverseTime;
using VoReverseTimeTest = scenetest::ActionTest;

TEST_F(VoReverseTimeTest, AMoveRunsFromItsEndBackToItsStart) {
  // given a move by (10, 0) run backwards on an object at the origin
  auto move = std::make_shared<qb::VoMoveBy>(1.0f, 10, 0);
  auto state = Start(std::make_shared<VoReverseTime>(move));
  // the first update places it at the end, the last back at the start
  state->Step(0.25f);
  scenetest::ExpectNear(LocalPosition(), {10, 0, 0});
  state->Step(0.5f);
  scenetest::ExpectNear(LocalPosition(), {5, 0, 0});
  state->Step(0.5f);
  scenetest::ExpectNear(LocalPosition(), {0, 0, 0});
  EXPECT_TRUE(state->IsDone());
}

TEST_F(VoReverseTimeTest, ReverseIsTheWrappedTemplateAndStopKeepsTheTarget) {
  auto move = std::make_shared<qb::VoMoveBy>(1.0f, 10, 0);
  auto reverse = std::make_shared<VoReverseTime>(move);
  EXPECT_EQ(reverse->Reverse(), move);
  auto state = Start(reverse);
  state->Stop();
  EXPECT_EQ(state->Target(), object);
}
