// The seams through which the screens reach the live events: none is installed until the
// events (or a test) install one, and the fakes stand in for all six at once.
#include <gtest/gtest.h>

#include "screens/fakes/FakeEventSystems.h"

TEST(ScreensSeamsTest, TheFakesStandInForEverySystemWhileTheyLive) {
  {
    screenstest::FakeEventSystems events;
    EXPECT_EQ(qb::IScreensCardSystem::Get(), &events.card);
    EXPECT_EQ(qb::IScreensChallengeSystem::Get(), &events.challenge);
    EXPECT_EQ(qb::IScreensDailyTaskSystem::Get(), &events.dailyTask);
    EXPECT_EQ(qb::IScreensDrillSystem::Get(), &events.drill);
    EXPECT_EQ(qb::IScreensUnicornSystem::Get(), &events.unicorn);
    EXPECT_EQ(qb::IScreensLeaderboardSystem::Get(), &events.leaderboard);
    qb::IScreensDrillSystem::Get()->SetFuelCount(45);
    qb::IScreensLeaderboardSystem::Get()->PushRoundRobinData();
    EXPECT_EQ(events.drill.GetFuelCount(), 30) << "the fuel tank holds 30";
    EXPECT_EQ(events.log, (screenstest::CallLog{"Drill.SetFuelCount(45)", "Leaderboard.PushRoundRobinData"}));
  }
  EXPECT_EQ(qb::IScreensCardSystem::Get(), nullptr);
  EXPECT_EQ(qb::IScreensLeaderboardSystem::Get(), nullptr);
}
