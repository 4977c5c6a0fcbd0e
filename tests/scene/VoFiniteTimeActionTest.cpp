/*
 * Checks the common behaviour of timed and instant actions. A template holds the settings;
 * starting it on an object gives a separate run with its own elapsed time and target. The first
 * step of a timed run sets progress 0 and ignores the frame time, later steps add theirs, and the
 * run is done once the elapsed time reaches the duration. The probe's log collects the starts,
 * updates and stops of the runs made from it.
 */
#include "scene/actions/VoFiniteTimeAction.h"

#include <cmath>

#include "ActionFixture.h"
#include "engine/core/Time.h"
#include "scene/actions/CustomActionEase.h"
#include "scene/actions/CustomActionInstant.h"
#include "scene/actions/VoDelayTime.h"

using qb::CustomActionEase;
using qb::CustomActionInstant;
using qb::VoDelayTime;
using qb::VoFiniteTimeActionState;
using VoFiniteTimeActionTest = scenetest::ActionTest;
using scenetest::ProbeAction;
using scenetest::ProbeLog;

TEST_F(VoFiniteTimeActionTest, DurationZeroBecomesTheEpsilonAndANegativeOneStays) {
  auto delay = std::make_shared<VoDelayTime>(0.0f);
  // Zero is replaced by a tiny positive value, so a progress can still be formed by dividing by
  // the duration. A negative duration is kept as given.
  EXPECT_EQ(delay->Duration(), engine::Time::kEpsilon);
  EXPECT_GT(delay->Duration(), 0.0f);
  delay->SetDuration(-2);
  EXPECT_EQ(delay->Duration(), -2);
}

TEST_F(VoFiniteTimeActionTest, TimedRunGivesZeroFirstAndOneExactlyLast) {
  // A duration, a frame time, and the progress values the run must deliver in order.
  struct Case {
    float duration, dt;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {0.5f, 0.25f, {0, 0.5f, 1}},  // 1 + ceil(D / f) steps
      {1.0f, 0.3f, {0, 0.3f, 0.6f, 0.9f, 1}},
      {0.0f, 1 / 60.0f, {0, 1}},  // a timed action of duration 0 takes two steps
      {-1.0f, 0.25f, {0}},        // a negative duration is done after its first step
      {0.1f, 5.0f, {0, 1}},       // the first step ignores dt
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "duration " << c.duration << " dt " << c.dt);
    ProbeLog log;
    auto state = Start(std::make_shared<ProbeAction>(c.duration, &log));
    int steps = StepUntilDone(*state, c.dt);
    EXPECT_EQ(steps, static_cast<int>(c.expected.size()));
    ASSERT_EQ(log.updates.size(), c.expected.size());
    // Values on the way may carry rounding from adding up frame times, but the last one is
    // compared exactly below. With 1 s and steps of 0.3 s the sum would pass 1, so it has to be
    // cut to 1.
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(log.updates[i], c.expected[i], 1e-6f);
    EXPECT_EQ(log.updates.back(), c.expected.back());
  }
}

TEST_F(VoFiniteTimeActionTest, DelayIsDoneAfterItsThirdQuarterSecondStep) {
  auto state = std::static_pointer_cast<VoFiniteTimeActionState>(Start(std::make_shared<VoDelayTime>(0.5f)));
  state->Step(0.25f);
  state->Step(0.25f);
  EXPECT_FALSE(state->IsDone());
  state->Step(0.25f);
  EXPECT_TRUE(state->IsDone());
  // Three steps of 0.25 s count as 0.5 s, because the first adds nothing.
  EXPECT_FLOAT_EQ(state->Elapsed(), 0.5f);
}

TEST_F(VoFiniteTimeActionTest, InstantIsDoneBeforeItsFirstStep) {
  auto state = Start(std::make_shared<CustomActionInstant>());
  // A caller that tested for the end before stepping would never run an instant, so the first step
  // has to come before that test.
  EXPECT_TRUE(state->IsDone());
  state->Step(1 / 60.0f);
  EXPECT_TRUE(state->IsDone());
}

TEST_F(VoFiniteTimeActionTest, EaseStartsItsInnerRunAtOnceAndUpdatesItWithItsOwnProgress) {
  ProbeLog log;
  auto ease = std::make_shared<CustomActionEase>(std::make_shared<ProbeAction>(1.0f, &log));
  auto state = Start(ease);
  EXPECT_EQ(log.runs, 1);  // started in the same call
  // The ease has no duration argument and takes the one of its inner action.
  EXPECT_FLOAT_EQ(ease->Duration(), 1.0f);
  StepTimes(*state, 3, 0.25f);
  EXPECT_EQ(log.updates, (std::vector<float>{0, 0.25f, 0.5f}));
  state->Stop();
  // Stopping the ease also stops the inner run, which has no other owner to do it.
  EXPECT_EQ(log.stops, 1);
  EXPECT_FALSE(state->Target());
}

TEST_F(VoFiniteTimeActionTest, OnUpdateOfAPlainTimedTemplateIsNeverCalled) {
  int calls = 0;
  auto delay = std::make_shared<VoDelayTime>(0.5f);
  delay->onUpdate = [&] { ++calls; };
  auto state = Start(delay);
  StepUntilDone(*state, 0.25f);
  EXPECT_EQ(calls, 0);
}

TEST_F(VoFiniteTimeActionTest, OneTemplateRunsOnTwoObjectsIndependently) {
  ProbeLog log;
  auto probe = std::make_shared<ProbeAction>(1.0f, &log);
  engine::GameObject* other = engine::GameObject::Create("other");
  auto first = Start(probe);
  first->Step(0.5f);
  first->Step(0.5f);
  auto second = probe->StartAction(other);
  second->Step(0.5f);
  // Both runs write to the same log. The final 0 comes from the second run, which starts from the
  // beginning although the first is already half way.
  EXPECT_EQ(log.updates, (std::vector<float>{0, 0.5f, 0}));
  EXPECT_EQ(first->Target(), object);
  EXPECT_EQ(second->Target(), other);
}

TEST_F(VoFiniteTimeActionTest, StopClearsTheTargetButKeepsTheOriginalTarget) {
  auto state = Start(std::make_shared<VoDelayTime>(1.0f));
  state->Stop();
  // The cleared target marks the run as stopped, while the original target still tells which
  // object it was started on.
  EXPECT_FALSE(state->Target());
  EXPECT_EQ(state->OriginalTarget(), object);
}

TEST_F(VoFiniteTimeActionTest, RootTemplateCannotBeRun) {
  struct Plain : qb::CustomAction {};
  auto plain = std::make_shared<Plain>();
  // A type that adds nothing to the root gives no run, so starting it yields null. Its tag stays
  // at -1 until one is set.
  EXPECT_EQ(plain->StartAction(object), nullptr);
  EXPECT_EQ(plain->Tag(), -1);
}
