// The home page's start-up queue as its builder makes it from one entry's facts.
#include "screens/mainmenu/UIFormMainMenu.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using qb::MainMenuPopupFacts;
using qb::UIFormMainMenu;
using Keys = qb::PopupFormNames;
using Stack = std::vector<std::string>;

// A later entry of a run (the first one shows no new-levels prompt) at a top level, nothing
// pending; the record has seen the last level announced.
MainMenuPopupFacts Entry(int topLevel, std::function<void(MainMenuPopupFacts&)> change = nullptr) {
  MainMenuPopupFacts facts;
  facts.topLevel = topLevel;
  // With a count of 1 the new-levels key stays out of the queue, so a row that wants it must raise
  // the count and lower lastMaxLv, as the second row does with 2 and 800.
  facts.entryCount = 1;
  facts.lastMaxLv = 2500;
  // Runs last, so a row can override the values set above as well as the struct's own defaults.
  if (change) change(facts);
  return facts;
}

}  // namespace

// Each row changes only the facts it is about. The neighbours of a special level matter as much as
// the level itself: 35 and 37 show that the rating prompt belongs to 36 alone, and 17 without the
// new-level mark shows that reaching the level, not being at it, triggers the road move. In the
// card tutorial row updateDue is set and yet no update key appears, which proves that the ordinary
// branch was skipped, while the conflict is still pushed.
TEST(UIFormMainMenuStackTest, TheKeysArePushedInTheTablesOrderForEachTopLevel) {
  const struct {
    const char* what;
    MainMenuPopupFacts facts;
    Stack expected;
  } cases[] = {
      {"first entry at 5", Entry(5), {Keys::standby, Keys::moveScrollView}},
      {"a second entry announces new levels", Entry(5, [](auto& f) { f.entryCount = 2; f.lastMaxLv = 800; }),
       {Keys::standby, Keys::moveScrollView, Keys::newLevel}},
      {"reaching 17: only the road move", Entry(17, [](auto& f) { f.newLevel = true; }),
       {Keys::standby, Keys::moveScrollView, Keys::roadMove}},
      {"17 without a new level", Entry(17), {Keys::standby, Keys::moveScrollView}},
      {"reaching 25: the road move, then the gift", Entry(25, [](auto& f) { f.newLevel = true; }),
       {Keys::standby, Keys::moveScrollView, Keys::roadMove, Keys::getRoad}},
      {"reaching 35: no prompt", Entry(35, [](auto& f) { f.newLevel = true; }), {Keys::standby, Keys::moveScrollView}},
      {"reaching 36 unrated: the rating prompt", Entry(36, [](auto& f) { f.newLevel = true; }),
       {Keys::standby, Keys::moveScrollView, Keys::rateus}},
      {"36 already rated", Entry(36, [](auto& f) { f.newLevel = true; f.rated = true; }), {Keys::standby, Keys::moveScrollView}},
      {"reaching 37", Entry(37, [](auto& f) { f.newLevel = true; }), {Keys::standby, Keys::moveScrollView}},
      {"reaching 41: road gift", Entry(41, [](auto& f) { f.newLevel = true; }),
       {Keys::standby, Keys::moveScrollView, Keys::roadMove, Keys::getRoad}},
      {"the card tutorial skips the ordinary branch",
       Entry(40, [](auto& f) { f.cardTeachDue = true; f.updateDue = true; f.cloudCopyPending = true; }),
       {Keys::cardSet, Keys::conflict}},
      {"the daily tasks wait for a later entry or today's first launch", Entry(9, [](auto& f) { f.dailyTaskOpen = true; }),
       {Keys::standby, Keys::moveScrollView}},
      {"the daily tasks on today's first launch", Entry(9, [](auto& f) { f.dailyTaskOpen = true; f.firstLaunchToday = true; }),
       {Keys::standby, Keys::moveScrollView, Keys::dailyTask}},
      {"the daily tasks at 8 while still unlocking",
       Entry(8, [](auto& f) { f.dailyTaskOpen = true; f.firstLaunchToday = true; f.dailyTaskUnlockPro = 7; }),
       {Keys::standby, Keys::moveScrollView}},
      {"the drill opening when full of fuel", Entry(50, [](auto& f) { f.drillOpen = true; f.drillFirstOpenShown = true; f.drillFuel = 30; }),
       {Keys::standby, Keys::moveScrollView, Keys::drillOpen}},
      {"the race opening hides the race progress", Entry(30, [](auto& f) { f.raceOpen = true; f.raceProgressDue = true; }),
       {Keys::standby, Keys::moveScrollView, Keys::fastRaceOpen}},
  };
  // Comparing whole vectors checks order and length together, so a key too many fails just like a
  // missing one.
  for (const auto& c : cases) EXPECT_EQ(UIFormMainMenu::CheckPopupForm(c.facts), c.expected) << c.what;
}

// The queue is used as a stack: the key pushed last is shown first. Nearly every condition is on
// at once to fix the order between keys that the table above tests apart. The card tutorial stays
// off because it would replace the ordinary branch.
TEST(UIFormMainMenuStackTest, AFullStackShowsFromTheConflictDownToTheLevelStartWindow) {
  MainMenuPopupFacts f = Entry(41, [](auto& f) {
    // A later entry lets the daily tasks in without the first-launch mark, and together with the
    // low lastMaxLv it also lets in the new-levels prompt.
    f.entryCount = 3;
    f.lastMaxLv = 100;
    f.newLevel = true;
    f.challengeOpen = true;
    f.updateDue = true;
    f.dailyTaskOpen = true;
    f.specialGiftDue = true;
    f.drillOpen = true;
    f.challengeTeachDue = true;
    f.rankTeachDue = true;
    f.raceOpen = true;
    // One earlier opening turns the race's key from fastRaceOpen into fastRace, so the progress
    // that is due is no longer hidden.
    f.raceOpenTimes = 1;
    f.raceProgressDue = true;
    f.cloudCopyPending = true;
  });
  EXPECT_EQ(UIFormMainMenu::CheckPopupForm(f),
            (Stack{Keys::standby, Keys::moveScrollView, Keys::challengeOpen, Keys::upDate, Keys::dailyTask, Keys::newLevel,
                   Keys::specialGift, Keys::drillOpen, Keys::dailyChallenge, Keys::rank, Keys::fastRace, Keys::roadMove,
                   Keys::getRoad, Keys::conflict}));
}

TEST(UIFormMainMenuStackTest, TheDailyTaskBoardWaitsLongerWhileAnEventIconFlies) {
  const struct {
    int raceIncrease, fuelIncrease;
    size_t stack;
    // A stack of 2 holds just the standby and scroll keys. There a race increase waits 0.5 s and a
    // fuel increase 0.7 s, and with both the longer one counts. A bigger stack waits 1.6 s for
    // either icon, and without an increase there is no wait.
    float expected;
  } cases[] = {{0, 0, 2, 0}, {3, 0, 2, 0.5f}, {3, 0, 3, 1.6f}, {0, 2, 2, 0.7f}, {3, 2, 2, 0.7f}, {0, 2, 4, 1.6f}};
  for (const auto& c : cases) {
    MainMenuPopupFacts f = Entry(30, [&](auto& f) {
      f.raceOpen = true;
      // Below the entry's top level of 30, so the race counts as unlocked in each row.
      f.raceUnlockLevel = 20;
      f.raceScoreIncrease = c.raceIncrease;
      f.drillFuelIncrease = c.fuelIncrease;
    });
    EXPECT_FLOAT_EQ(UIFormMainMenu::CheckFlyIconDelay(f, c.stack), c.expected) << c.raceIncrease << " " << c.fuelIncrease;
  }
}
