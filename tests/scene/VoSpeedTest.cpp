/*
 * Runs inner actions through a wrapper that multiplies the time they receive, stepping it with
 * frame times and reading the object's position or the probe's log. The factor belongs to the
 * running state and can change halfway, while the action itself stays a reusable template.
 */
#include "scene/actions/composite/VoSpeed.h"

#include "ActionFixture.h"
#include "engine/core/Log.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/move/VoMoveBy.h"

using qb::VoSpeed;
using qb::VoSpeedState;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using VoSpeedTest = scenetest::ActionTest;

TEST_F(VoSpeedTest, DoubleSpeedEndsAfterHalfTheTime) {
  auto state = Start(std::make_shared<VoSpeed>(std::make_shared<qb::VoMoveBy>(1.0f, 10, 0), 2.0f));
  // The first step counts as time 0, so the end takes three steps: progress 0, then 0.25 * 2 =
  // 0.5, then 1.
  state->Step(0.25f);
  state->Step(0.25f);
  EXPECT_FALSE(state->IsDone());
  state->Step(0.25f);
  EXPECT_TRUE(state->IsDone());
  scenetest::ExpectNear(LocalPosition(), {10, 0, 0});
}

TEST_F(VoSpeedTest, SpeedZeroHoldsTheMoveStill) {
  auto state = std::static_pointer_cast<VoSpeedState>(
      Start(std::make_shared<VoSpeed>(std::make_shared<qb::VoMoveBy>(1.0f, 10, 0), 1.0f)));
  state->Step(0.25f);
  state->Step(0.25f);
  state->SetSpeed(0);
  StepTimes(*state, 10, 0.25f);
  // Two steps at normal speed gave 0 and then 0.25 of the 10 units; the ten steps at speed 0 add
  // nothing.
  scenetest::ExpectNear(LocalPosition(), {2.5f, 0, 0});
  EXPECT_FALSE(state->IsDone());
}

TEST_F(VoSpeedTest, ItDrivesAnEndlessRepeat) {
  ProbeLog log;
  auto repeat = std::make_shared<qb::VoRepeatForever>(std::make_shared<ProbeAction>(0.5f, &log));
  auto state = Start(std::make_shared<VoSpeed>(repeat, 2.0f));
  // each quarter second is a whole inner run at double speed
  StepTimes(*state, 4, 0.25f);
  // One run begins at the start, and the second, third and fourth steps each end a run and begin
  // the next.
  EXPECT_EQ(log.runs, 4);
}

TEST_F(VoSpeedTest, ReverseWarnsAndGivesTheReversedInnerActionWithoutChangingTheTemplate) {
  std::vector<std::string> lines;
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto move = std::make_shared<qb::VoMoveBy>(1.0f, 10, 0);
  VoSpeed speed(move, 2.0f);
  auto reversed = std::dynamic_pointer_cast<qb::VoMoveBy>(speed.Reverse());
  // The sink writes to a local, so the old one goes back before ASSERT_TRUE, which leaves the test
  // when it fails.
  engine::Log::SetSink(previous);
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->PositionDelta(), (engine::Vec3{-10, 0, 0}));
  EXPECT_EQ(speed.InnerAction(), move);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Warning===VoSpeed.Reverse"), lines.end());
}
