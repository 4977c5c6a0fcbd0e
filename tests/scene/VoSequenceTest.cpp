#include "scene/actions/composite/VoSequence.h"

#include "ActionFixture.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/move/VoMoveBy.h"

using qb::PelCallFunc;
using qb::VoActionList;
using qb::VoDelayTime;
using qb::VoRepeatForever;
using qb::VoSequence;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using Events = std::vector<std::string>;
using VoSequenceTest = scenetest::ActionTest;

TEST_F(VoSequenceTest, MoveThenCallbackFiresInTheUpdateThatEndsTheMove) {
  // given a sequence of a 1 s probe and a callback, stepped at 0.25 s
  ProbeLog log;
  int calls = 0;
  auto sequence = std::make_shared<VoSequence>(
      VoActionList{std::make_shared<ProbeAction>(1.0f, &log), std::make_shared<PelCallFunc>([&] { ++calls; })});
  auto state = Start(sequence);
  // when it runs to its end
  int steps = StepUntilDone(*state, 0.25f);
  // then the member saw 0 .. 1, was stopped when the callback was entered, and the callback fired once
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(log.updates, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(log.stops, 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(VoSequenceTest, DurationIsTheSumAndMoreMembersFoldIntoLeftLeaningPairs) {
  ProbeLog log;
  auto a = std::make_shared<ProbeAction>(1.0f, &log, "a");
  auto b = std::make_shared<ProbeAction>(2.0f, &log, "b");
  auto c = std::make_shared<ProbeAction>(3.0f, &log, "c");
  VoSequence sequence(VoActionList{a, b, c});
  EXPECT_FLOAT_EQ(sequence.Duration(), 6.0f);
  auto inner = std::dynamic_pointer_cast<VoSequence>(sequence.Actions()[0]);
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->Actions()[0], a);
  EXPECT_EQ(inner->Actions()[1], b);
  EXPECT_EQ(sequence.Actions()[1], c);
}

TEST_F(VoSequenceTest, MembersRunOneAfterAnotherEachStartedFreshWhenEntered) {
  // given a sequence a (1 s), b (1 s) driven by progress
  ProbeLog log;
  auto a = std::make_shared<ProbeAction>(1.0f, &log, "a");
  auto b = std::make_shared<ProbeAction>(1.0f, &log, "b");
  auto state = Start(std::make_shared<VoSequence>(a, b));
  // when progress goes forwards, then back into the first member
  for (float t : {0.0f, 0.25f, 0.75f, 1.0f, 0.25f}) state->Update(t);
  // then each crossing ends the member left and starts a new run of the one entered
  EXPECT_EQ(log.events, (Events{"a.U:0", "a.U:0.5", "a.U:1", "a.S", "b.U:0.5", "b.U:1", "b.U:0", "b.S", "a.U:0.5"}));
  EXPECT_EQ(log.runs, 3);
}

TEST_F(VoSequenceTest, SkippedFirstMemberStillRunsToItsEnd) {
  // given a sequence whose first update already lies in the second member
  ProbeLog log;
  int calls = 0;
  auto first = std::make_shared<VoSequence>(std::make_shared<ProbeAction>(0.5f, &log, "a"),
                                            std::make_shared<PelCallFunc>([&] { ++calls; }));
  auto state = Start(std::make_shared<VoSequence>(first, std::make_shared<ProbeAction>(1.0f, &log, "b")));
  state->Update(0.8f);
  // then member 0 is started, ended and stopped, so its callback fires, before member 1 starts
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.events, (Events{"a.U:1", "a.S", "b.U:0.7"}));
}

TEST_F(VoSequenceTest, OneMemberGetsTheWholeProgressThenThePlaceholder) {
  ProbeLog log;
  auto state = Start(std::make_shared<VoSequence>(VoActionList{std::make_shared<ProbeAction>(0.5f, &log)}));
  int steps = StepUntilDone(*state, 0.25f);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(log.events, (Events{"p.U:0", "p.U:0.5", "p.U:1", "p.S"}));
}

TEST_F(VoSequenceTest, OnUpdateRunsAfterEveryMemberUpdateButNotOnAnEarlyReturn) {
  // given a sequence of a delay and a callback with onUpdate
  int ticks = 0;
  auto sequence = std::make_shared<VoSequence>(std::make_shared<VoDelayTime>(0.5f), std::make_shared<PelCallFunc>());
  sequence->onUpdate = [&] { ++ticks; };
  auto state = Start(sequence);
  state->Update(0);
  state->Update(1);  // enters the callback
  EXPECT_EQ(ticks, 2);
  // when the instant member is updated again
  state->Update(1);
  // then the sequence returns early: no callback
  EXPECT_EQ(ticks, 2);
}

TEST_F(VoSequenceTest, EndlessLastMemberTakesTheRawFrameTimeAndTheSequenceNeverEnds) {
  // given A, B, then C forever
  ProbeLog log;
  int ticks = 0;
  auto sequence = std::make_shared<VoSequence>(
      VoActionList{std::make_shared<ProbeAction>(0.5f, &log, "a"), std::make_shared<ProbeAction>(0.5f, &log, "b"),
                   std::make_shared<VoRepeatForever>(std::make_shared<ProbeAction>(0.5f, &log, "c"))});
  sequence->onUpdate = [&] { ++ticks; };
  auto state = Start(sequence);
  StepTimes(*state, 4, 0.25f);  // progress 0 .. 0.75: inside B; C's run entered but idle
  int ticksBeforeEndless = ticks;
  StepTimes(*state, 6, 0.25f);
  // then C cycles on the frame time, carrying its overshoot (0 here) into each new run, the
  // sequence's own callback ran only when C was entered, and the sequence is never done
  EXPECT_FALSE(state->IsDone());
  EXPECT_EQ(ticks, ticksBeforeEndless + 1);
  Events c;
  for (const auto& e : log.events)
    if (e[0] == 'c') c.push_back(e);
  EXPECT_EQ(c, (Events{"c.U:0", "c.U:0.5", "c.U:1", "c.U:0", "c.U:0", "c.U:0.5", "c.U:1", "c.U:0", "c.U:0"}));
}

TEST_F(VoSequenceTest, EndlessMiddleMemberIsPassedWithoutRunning) {
  // given A, C forever, B
  ProbeLog log;
  auto sequence = std::make_shared<VoSequence>(
      VoActionList{std::make_shared<ProbeAction>(0.5f, &log, "a"),
                   std::make_shared<VoRepeatForever>(std::make_shared<ProbeAction>(0.5f, &log, "c")),
                   std::make_shared<ProbeAction>(0.5f, &log, "b")});
  auto state = Start(sequence);
  int steps = StepUntilDone(*state, 0.25f);
  // then C's run was made but never updated, and B ran to its end
  EXPECT_EQ(steps, 5);
  for (const auto& e : log.events) EXPECT_NE(e.rfind("c.U:", 0), 0u) << e;
  EXPECT_EQ(log.events.back(), "b.U:1");
}

TEST_F(VoSequenceTest, StopStopsTheMemberUpdatedLastAndKeepsTheTarget) {
  ProbeLog log;
  auto state = Start(std::make_shared<VoSequence>(std::make_shared<ProbeAction>(1.0f, &log, "a"),
                                                  std::make_shared<ProbeAction>(1.0f, &log, "b")));
  state->Update(0.25f);
  state->Stop();
  EXPECT_EQ(log.events.back(), "a.S");
  EXPECT_EQ(state->Target(), object);
}

TEST_F(VoSequenceTest, ReverseSwapsAndReversesTheMembers) {
  auto sequence = std::make_shared<VoSequence>(std::make_shared<qb::VoMoveBy>(1.0f, 10, 0),
                                               std::make_shared<qb::VoMoveBy>(2.0f, 0, 5));
  sequence->SetTag(3);
  auto reversed = std::dynamic_pointer_cast<VoSequence>(sequence->Reverse());
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->Tag(), -1);
  auto first = std::dynamic_pointer_cast<qb::VoMoveBy>(reversed->Actions()[0]);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->PositionDelta(), (engine::Vec3{0, -5, 0}));
  EXPECT_FLOAT_EQ(first->Duration(), 2.0f);
}

TEST_F(VoSequenceTest, AnEmptyListIsRefused) { EXPECT_THROW(VoSequence(VoActionList{}), std::invalid_argument); }
