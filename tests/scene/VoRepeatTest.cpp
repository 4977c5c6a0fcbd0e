#include "scene/actions/composite/VoRepeat.h"

#include "ActionFixture.h"
#include "scene/actions/CustomActionInstant.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/move/VoMoveBy.h"

using qb::PelCallFunc;
using qb::VoRepeat;
using qb::VoRepeatState;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using VoRepeatTest = scenetest::ActionTest;

TEST_F(VoRepeatTest, ThreeRunsOfAOneSecondActionEachEndAndStop) {
  // given a repeat of a 1 s probe three times, stepped at 0.25 s
  ProbeLog log;
  auto repeat = std::make_shared<VoRepeat>(std::make_shared<ProbeAction>(1.0f, &log), 3);
  EXPECT_FLOAT_EQ(repeat->Duration(), 3.0f);
  auto state = std::static_pointer_cast<VoRepeatState>(Start(repeat));
  // when it runs to its end
  int steps = StepUntilDone(*state, 0.25f);
  state->Stop();
  // then it is done at progress 1 with three runs, each ended with 1 and stopped (the last twice)
  EXPECT_EQ(steps, 13);
  EXPECT_EQ(state->Total(), 3u);
  EXPECT_EQ(log.runs, 3);
  EXPECT_EQ(std::count(log.updates.begin(), log.updates.end(), 1.0f), 3);
  EXPECT_EQ(log.stops, 4);
}

TEST_F(VoRepeatTest, AtExactlyTheEndOfARunItWrapsOnlyAtTheNextUpdate) {
  ProbeLog log;
  auto state = std::static_pointer_cast<VoRepeatState>(
      Start(std::make_shared<VoRepeat>(std::make_shared<ProbeAction>(1.0f, &log), 3)));
  float share = state->NextDt();
  state->Update(share);
  // not strictly past: the current run gets the repeat progress elapsed since it began
  EXPECT_EQ(log.runs, 1);
  EXPECT_FLOAT_EQ(log.updates.back(), share);
  state->Update(0.5f);
  EXPECT_EQ(log.runs, 2);
}

TEST_F(VoRepeatTest, TheFirstUpdateAfterAWrapGivesTheRepeatProgressSinceTheRunBegan) {
  // a 2-times repeat at 0.6: 0.1 (the inner run's own progress would be 0.2)
  ProbeLog log;
  auto state = Start(std::make_shared<VoRepeat>(std::make_shared<ProbeAction>(1.0f, &log), 2));
  state->Update(0.6f);
  EXPECT_NEAR(log.updates.back(), 0.1f, 1e-6f);
  state->Update(0.7f);  // then the fractional part of Times × t again
  EXPECT_NEAR(log.updates.back(), 0.4f, 1e-6f);
}

TEST_F(VoRepeatTest, ZeroTimesOfATimedActionIsDoneAfterOneUpdateOfZero) {
  ProbeLog log;
  auto repeat = std::make_shared<VoRepeat>(std::make_shared<ProbeAction>(1.0f, &log), 0);
  auto state = Start(repeat);
  EXPECT_EQ(StepUntilDone(*state, 0.25f), 1);
  EXPECT_EQ(log.updates, (std::vector<float>{0}));
}

namespace {
// An instant that acts when its state is made, as VoPlace does: it counts its runs.
class CountingInstant : public qb::CustomActionInstant {
 public:
  explicit CountingInstant(int* runs) : runs_(runs) {}
  std::shared_ptr<qb::CustomActionState> StartAction(qb::SceneObject target) const override {
    ++*runs_;
    return CustomActionInstant::StartAction(target);
  }

 private:
  int* runs_;
};
}  // namespace

TEST_F(VoRepeatTest, InstantActionsRunNTimesAndCallbacksNMinusOneTimes) {
  struct Case {
    uint32_t times;
    int runs, calls;
  };
  // a count of 0 must not wrap round to an endless repeat: it runs like a count of 1
  for (const Case& c : {Case{3, 3, 2}, Case{2, 2, 1}, Case{1, 1, 1}, Case{0, 1, 1}}) {
    SCOPED_TRACE(c.times);
    int calls = 0;
    auto callState = Start(std::make_shared<VoRepeat>(std::make_shared<PelCallFunc>([&] { ++calls; }), c.times));
    EXPECT_LE(StepUntilDone(*callState, 1 / 60.0f), 2);
    EXPECT_EQ(calls, c.calls);

    int runs = 0;
    auto runState = Start(std::make_shared<VoRepeat>(std::make_shared<CountingInstant>(&runs), c.times));
    EXPECT_LE(StepUntilDone(*runState, 1 / 60.0f), 2);
    EXPECT_EQ(runs, c.runs);
  }
}

TEST_F(VoRepeatTest, RepeatedMovesStackFromWhereTheLastRunEnded) {
  auto state = Start(std::make_shared<VoRepeat>(std::make_shared<qb::VoMoveBy>(1.0f, 10, 0), 3));
  StepUntilDone(*state, 0.25f);
  scenetest::ExpectNear(LocalPosition(), {30, 0, 0});
}

TEST_F(VoRepeatTest, ReverseUsesTheStoredCount) {
  auto repeat = std::make_shared<VoRepeat>(std::make_shared<PelCallFunc>(), 3);
  auto reversed = std::dynamic_pointer_cast<VoRepeat>(repeat->Reverse());
  ASSERT_TRUE(reversed);
  EXPECT_EQ(repeat->Times(), 2u);
  EXPECT_EQ(reversed->Times(), 1u);
}

TEST_F(VoRepeatTest, RoundingNeverAddsARun) {
  // the end of the last run, a sum of float shares, may fall a hair below progress 1
  for (float duration : {2 / 60.0f, 0.1f, 0.7f, 1 / 3.0f, 0.05f}) {
    for (uint32_t times : {2u, 3u, 5u, 7u}) {
      SCOPED_TRACE(testing::Message() << duration << " x " << times);
      ProbeLog log;
      auto state = Start(std::make_shared<VoRepeat>(std::make_shared<ProbeAction>(duration, &log), times));
      StepUntilDone(*state, 1 / 60.0f, 10000);
      EXPECT_EQ(log.runs, static_cast<int>(times));
      EXPECT_EQ(std::count(log.updates.begin(), log.updates.end(), 1.0f), static_cast<long>(times));
    }
  }
}
