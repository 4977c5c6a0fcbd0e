#include "scene/actions/composite/VoRepeatForever.h"

#include "ActionFixture.h"
#include "scene/actions/VoDelayTime.h"

using qb::VoDelayTime;
using qb::VoRepeatForever;
using qb::VoRepeatForeverState;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using VoRepeatForeverTest = scenetest::ActionTest;

TEST_F(VoRepeatForeverTest, RestartCarriesTheOvershootIntoTheNextRun) {
  // given an endless repeat of a 0.5 s delay, stepped with 0.3 s
  auto state = std::static_pointer_cast<VoRepeatForeverState>(
      Start(std::make_shared<VoRepeatForever>(std::make_shared<VoDelayTime>(0.5f))));
  state->Step(0.3f);  // the inner run's first step: 0
  state->Step(0.3f);  // 0.3
  // when the third step passes the end by 0.1 s
  state->Step(0.3f);
  // then a new run has started with about 0.1 s elapsed, and the repeat goes on
  EXPECT_NEAR(state->InnerActionState().Elapsed(), 0.1f, 1e-6f);
  EXPECT_FALSE(state->InnerActionState().IsDone());
  EXPECT_FALSE(state->IsDone());
}

TEST_F(VoRepeatForeverTest, AtMostOneRestartPerFrame) {
  ProbeLog log;
  auto state = Start(std::make_shared<VoRepeatForever>(std::make_shared<ProbeAction>(0.1f, &log)));
  state->Step(0);
  // a frame of three inner durations restarts once; the new run is clamped to its end
  state->Step(0.3f);
  EXPECT_EQ(log.runs, 2);
  EXPECT_EQ(log.updates, (std::vector<float>{0, 1, 0, 1}));
  state->Step(0.01f);  // that run is done: it restarts at once
  EXPECT_EQ(log.runs, 3);
  EXPECT_EQ(log.stops, 0);  // finished runs are dropped without Stop
}

TEST_F(VoRepeatForeverTest, AnArrayRepeatsAsOneSequenceAndUpdateAloneDoesNothing) {
  ProbeLog log;
  auto repeat = std::make_shared<VoRepeatForever>(
      qb::VoActionList{std::make_shared<ProbeAction>(0.5f, &log, "a"), std::make_shared<ProbeAction>(0.5f, &log, "b")});
  EXPECT_FLOAT_EQ(repeat->InnerAction()->Duration(), 1.0f);
  auto state = Start(repeat);
  state->Update(0.5f);
  EXPECT_TRUE(log.events.empty());
}
