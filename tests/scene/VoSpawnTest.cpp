#include "scene/actions/composite/VoSpawn.h"

#include "ActionFixture.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/move/VoMoveBy.h"

using qb::VoActionList;
using qb::VoSequence;
using qb::VoSpawn;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using Events = std::vector<std::string>;
using VoSpawnTest = scenetest::ActionTest;

TEST_F(VoSpawnTest, ShorterMemberEndsAtHalfTimeAndAFillerDelayTakesTheRest) {
  // given a spawn of A (1 s) and B (0.5 s)
  ProbeLog log;
  auto spawn = std::make_shared<VoSpawn>(
      VoActionList{std::make_shared<ProbeAction>(1.0f, &log, "a"), std::make_shared<ProbeAction>(0.5f, &log, "b")});
  EXPECT_FLOAT_EQ(spawn->Duration(), 1.0f);
  EXPECT_TRUE(std::dynamic_pointer_cast<VoSequence>(spawn->ActionTwo()));
  // when it runs at 0.25 s steps
  auto state = Start(spawn);
  EXPECT_EQ(log.runs, 1);  // A starts with the spawn; B sits in its levelling sequence
  int steps = StepUntilDone(*state, 0.25f);
  state->Stop();
  // then B got progress 1 and Stop at half time, and both are stopped at the end
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(log.events,
            (Events{"a.U:0", "b.U:0", "a.U:0.25", "b.U:0.5", "a.U:0.5", "b.U:1", "b.S", "a.U:0.75", "a.U:1", "a.S"}));
  EXPECT_FALSE(state->Target());
}

TEST_F(VoSpawnTest, MovesSideBySideAddUp) {
  auto spawn = std::make_shared<VoSpawn>(VoActionList{std::make_shared<qb::VoMoveBy>(1.0f, 100, 0),
                                                      std::make_shared<qb::VoMoveBy>(1.0f, 0, 50),
                                                      std::make_shared<qb::VoMoveBy>(0.5f, 0, 0, 1)});
  auto state = Start(spawn);
  StepUntilDone(*state, 0.1f);
  scenetest::ExpectNear(LocalPosition(), {100, 50, 1});
}

TEST_F(VoSpawnTest, OneMemberPairsWithThePlaceholder) {
  ProbeLog log;
  auto spawn = std::make_shared<VoSpawn>(VoActionList{std::make_shared<ProbeAction>(0.5f, &log)});
  EXPECT_FLOAT_EQ(spawn->Duration(), 0.5f);
  auto state = Start(spawn);
  EXPECT_EQ(StepUntilDone(*state, 0.25f), 3);
  EXPECT_EQ(log.updates, (std::vector<float>{0, 0.5f, 1}));
}

TEST_F(VoSpawnTest, ReverseTurnsTrailingFillersIntoLeadingDelays) {
  ProbeLog log;
  auto spawn = std::make_shared<VoSpawn>(std::make_shared<ProbeAction>(1.0f, &log, "a"),
                                         std::make_shared<ProbeAction>(0.5f, &log, "b"));
  auto state = Start(spawn->Reverse());
  for (float t : {0.25f, 0.75f}) state->Update(t);
  // b' waits through the first half (the reversed filler), then runs
  EXPECT_EQ(log.events, (Events{"a'.U:0.25", "a'.U:0.75", "b'.U:0.5"}));
}
