/*
 * Checks how the main menu learns from the event models which windows, icons and red dots are due.
 * Each test puts the models and the player's record in a known state and asks the adapter for its
 * facts. In two of the tests those facts then go to the menu's own queue function, so the adapter
 * and the ordering of the windows are tested together. Models and record are shared singletons, so
 * the fixture loads them before each test and resets them afterwards.
 */
#include "events/menu/MainMenuEventModels.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "EventsFixture.h"
#include "board/pack/LevelManager.h"
#include "screens/mainmenu/MainIconScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "services/tables/RDChallengeData.h"
#include "services/tables/RunDataManager.h"

using qb::MainMenuPopupFacts;
using Keys = qb::PopupFormNames;
using IconType = qb::MainIconScrollerController::IconType;

namespace {

// Kept apart from the card level 40 and the ranking level 45, so that one tutorial is due at a
// time in the cases below.
constexpr int kChallengeOpens = 20;

// A race season open from top level 10, ten levels long, its window due every 5 levels.
const char* kRaceSeason =
    R"({"status":1,"data":[{"id":3,"start_level":10,"popup_interval":5,"complete_level":10,)"
    R"("rewards":[[{"goods_type":0,"goods_num":500}]],"ttl":86400}]})";

class MainMenuEventModelsTest : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    qb::CardSystem::GetInstance()->Load();
    qb::ChallengeSystem::GetInstance()->Load();
    auto table = std::make_shared<qb::RDChallengeData>();
    table->openLevel = kChallengeOpens;
    // Set after loading, so that the challenge opens at the level these tests choose.
    qb::ChallengeSystem::GetInstance()->CData = table;
    qb::DailyTaskSystem::GetInstance()->Load();
    qb::DrillSystem::GetInstance()->Load();
    qb::UnicornSystem::GetInstance()->Load();
    // The shared reset of the event models does not reach the level manager, so its state is set
    // here for each test.
    qb::LevelManager::GetInstance().FirstPassLevel = qb::FirstPassType::eDefault;
  }
  void TearDown() override {
    qb::RunDataManager::ResetForTests();
    EventsTest::TearDown();
  }
  // The level goes into both places because the models read it from the record, while the queue
  // function gets just the facts. The new-level mark is set before the models are read, since the
  // race's progress window depends on it.
  MainMenuPopupFacts Facts(int topLevel, bool newLevel = false) {
    User().topLevelId = topLevel;
    MainMenuPopupFacts facts;
    facts.topLevel = topLevel;
    facts.newLevel = newLevel;
    models.ReadPopupFacts(facts);
    return facts;
  }

  qb::MainMenuEventModels models;
};

}  // namespace

TEST_F(MainMenuEventModelsTest, EachTutorialIsDueAtItsOpeningLevelUntilItHasRun) {
  struct Case {
    int top;
    bool card, challenge, rank;
  };
  // The card and challenge tutorials are due at their exact level: 41 is too late for the one, and
  // 40 for the other. The ranking tutorial stays due from 45 upwards, as 300 shows.
  for (const Case& c : {Case{19, false, false, false}, Case{kChallengeOpens, false, true, false}, Case{40, true, false, false},
                        Case{41, false, false, false}, Case{44, false, false, false}, Case{45, false, false, true},
                        Case{300, false, false, true}}) {
    MainMenuPopupFacts facts = Facts(c.top);
    EXPECT_EQ(facts.cardTeachDue, c.card) << c.top;
    EXPECT_EQ(facts.challengeTeachDue, c.challenge) << c.top;
    EXPECT_EQ(facts.rankTeachDue, c.rank) << c.top;
  }
  // The queue: the card tutorial replaces the level-start branch; the others follow it.
  EXPECT_EQ(qb::UIFormMainMenu::CheckPopupForm(Facts(40)), std::vector<std::string>{Keys::cardSet});
  EXPECT_THAT(qb::UIFormMainMenu::CheckPopupForm(Facts(45)), testing::Contains(std::string(Keys::rank)));
  // Each runs once.
  qb::CardSystem::GetInstance()->SetTeach();
  qb::ChallengeSystem::GetInstance()->IsTeach = true;
  Manager().IsRankTeach(true);
  // These are the levels at which each tutorial was due above, so a false answer here can come
  // just from its having run.
  for (int top : {kChallengeOpens, 40, 45}) {
    MainMenuPopupFacts facts = Facts(top);
    EXPECT_FALSE(facts.cardTeachDue || facts.challengeTeachDue || facts.rankTeachDue) << top;
  }
}

TEST_F(MainMenuEventModelsTest, AnOpenRaceIsAnnouncedOnceThenItsWindowComesEveryIntervalWithItsIcon) {
  qb::UnicornSystem& race = *qb::UnicornSystem::GetInstance();
  User().topLevelId = 20;
  EXPECT_FALSE(models.SideIcon(static_cast<int>(IconType::FastRace))) << "on line, before any season";
  race.SetNames({"Ann", "Bob", "Cy", "Dee", "Eve"});
  race.ApplySeasonReply(kRaceSeason, false);
  EXPECT_TRUE(models.SideIcon(static_cast<int>(IconType::FastRace)));
  MainMenuPopupFacts facts = Facts(20, true);
  EXPECT_TRUE(facts.raceOpen);
  EXPECT_EQ(facts.raceUnlockLevel, 10);
  EXPECT_EQ(facts.raceOpenTimes + facts.racePlayTimes, 0);
  EXPECT_THAT(qb::UIFormMainMenu::CheckPopupForm(facts), testing::Contains(std::string(Keys::fastRaceOpen)));
  // Opened and joined at 20: the progress window is due every five new levels, after a win.
  race.Join();
  // Marks the race as already announced. Without it the opening window would be queued again
  // instead of the progress window.
  race.SetUniOpenTime(1);
  // The argument is the level reached, not an amount: passing 25 raises the score by 1, as the
  // facts show below.
  race.AddScore(25);
  facts = Facts(25, true);
  EXPECT_TRUE(facts.raceProgressDue);
  EXPECT_EQ(facts.raceScoreIncrease, 1) << "the icon's rise is still to show";
  std::vector<std::string> keys = qb::UIFormMainMenu::CheckPopupForm(facts);
  EXPECT_THAT(keys, testing::Contains(std::string(Keys::fastRace)));
  EXPECT_THAT(keys, testing::Not(testing::Contains(std::string(Keys::fastRaceOpen))));
  EXPECT_FLOAT_EQ(qb::UIFormMainMenu::CheckFlyIconDelay(facts, keys.size()), 1.6f) << "the icon's flight, over a long stack";
  // Level 25 is five past the 20 at which the player joined, matching the interval of 5, while 26
  // is six past it.
  EXPECT_FALSE(Facts(26, true).raceProgressDue);
  EXPECT_FALSE(Facts(25, false).raceProgressDue) << "only after a new level";
}

TEST_F(MainMenuEventModelsTest, TheRankingTabsDotWaitsForAClaimableWeekAndIsClearedWhenTheTabIsSelected) {
  qb::LeaderboardSystem& ranking = *qb::LeaderboardSystem::GetInstance();
  EXPECT_FALSE(models.RedPoint(1)) << "no week fetched";
  // The flag starts out true even though no dot shows, because the dot also needs a week that can
  // be claimed.
  EXPECT_TRUE(ranking.IsShowRedPoint);
  models.ClearRedPoint(1);
  EXPECT_FALSE(ranking.IsShowRedPoint);
  // The challenge's dot: today's level is open and not played.
  User().topLevelId = kChallengeOpens;
  EXPECT_TRUE(models.RedPoint(4));
  // The level is still open and unplayed afterwards, so it is the clearing alone that puts the dot
  // out.
  models.ClearRedPoint(4);
  EXPECT_FALSE(models.RedPoint(4));
}
