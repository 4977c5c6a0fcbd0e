#pragma once

namespace qb {

// What the home page's start-up queue is built from, read once as the page sets up: the
// record's and the run's state, and the live events' answers.
struct MainMenuPopupFacts {
  int topLevel = 1;
  bool newLevel = false;        // a new top level was reached since the last home set-up
  int entryCount = 1;           // entries into the main menu this run, this one counted
  bool firstLaunchToday = false;
  bool updateDue = false;       // the update prompt's check passed
  int lastMaxLv = 0;
  bool rated = false;
  bool specialGiftDue = false;  // the special-gift offer's check passed
  bool cloudCopyPending = false;

  // Filled by the live events (all false without them).
  bool cardTeachDue = false, challengeTeachDue = false, rankTeachDue = false;
  bool challengeOpen = false, challengeOpenShownToday = false;
  bool dailyTaskOpen = false, dailyTaskGuideShownToday = false;
  int dailyTaskUnlockPro = 0;
  bool drillOpen = false, drillFirstOpenShown = false, drillFullFuelShown = false;
  int drillFuel = 0;
  bool raceOpen = false, raceProgressDue = false;
  int raceOpenTimes = 0, racePlayTimes = 0;
  int raceUnlockLevel = 0, raceScoreIncrease = 0;  // the race's pending score rise
  int drillFuelIncrease = 0;                       // the drill's pending fuel rise
};

}  // namespace qb
