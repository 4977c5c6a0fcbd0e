/*
 * Stands between the main menu and the event systems. ReadPopupFacts gathers their state into one
 * struct for the pop-up decisions, KeyShown and the clearing methods write back what the player
 * has seen, and the tab and icon queries pass each number on to the system that owns it. The state
 * lives in those systems, whose instances are used directly, so they must exist before the menu
 * asks.
 */
#include "events/menu/MainMenuEventModels.h"

#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCardGet.h"
#include "events/challenge/ChallengeSystem.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/drill/DrillSystem.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/race/UnicornSystem.h"
#include "screens/mainmenu/MainIconScrollerController.h"
#include "screens/mainmenu/PopupFormNames.h"
#include "services/net/NetworkLogic.h"

namespace qb {

namespace {
constexpr int kRankTab = 1, kCardTab = 3, kChallengeTab = 4;
using IconType = MainIconScrollerController::IconType;

// An event's side icon shows while it is open, and while its season has not come and the device
// is off line (a tap then tells the player to go on line).
bool EventIconShows(bool open, bool seasonArrived) { return open || (!seasonArrived && !NetworkLogic::IsNetwork()); }
}  // namespace

// topLevel and newLevel are inputs: the caller fills them in first, because the level checks and
// the race's progress check below read them.
void MainMenuEventModels::ReadPopupFacts(MainMenuPopupFacts& facts) {
  int level = facts.topLevel;
  ChallengeSystem* challenge = ChallengeSystem::GetInstance();
  facts.cardTeachDue = CardSystem::GetInstance()->IsTeach(level);
  facts.challengeTeachDue = challenge->IsShowTeach(level);
  facts.rankTeachDue = LeaderboardSystem::GetInstance()->GetIsShowTeach(level);
  facts.challengeOpen = challenge->IsOpen();
  facts.challengeOpenShownToday = challenge->IsShowOpenFormToday();
  DailyTaskSystem* tasks = DailyTaskSystem::GetInstance();
  facts.dailyTaskOpen = DailyTaskSystem::IsOpen(level);
  facts.dailyTaskGuideShownToday = tasks->GetHasShowGuideToday();
  facts.dailyTaskUnlockPro = tasks->GetUnlockPro();
  DrillSystem* drill = DrillSystem::GetInstance();
  facts.drillOpen = drill->IsOpen();
  // This mark and the next are true once the matching showing has happened; KeyShown sets them.
  facts.drillFirstOpenShown = drill->IsFristOpen();
  facts.drillFullFuelShown = drill->IsFristFullFuel();
  facts.drillFuel = drill->GetFuelCount();
  facts.drillFuelIncrease = drill->GetIncreFuelCount();
  UnicornSystem* race = UnicornSystem::GetInstance();
  facts.raceOpen = race->IsUnicornOpen();
  facts.raceProgressDue = race->UnicornProgressFormShow(facts.newLevel);
  facts.raceOpenTimes = race->GetOpenTimes();
  facts.racePlayTimes = race->GetPlayTimes();
  facts.raceUnlockLevel = race->UnlockLevel();
  facts.raceScoreIncrease = race->GetIncreCnt();
}

// Only the drill's opening pop-up leaves a mark here; other keys return at once.
void MainMenuEventModels::KeyShown(std::string_view key) {
  if (key != PopupFormNames::drillOpen) return;
  DrillSystem* drill = DrillSystem::GetInstance();
  if (!drill->IsFristOpen()) drill->SetFristOpen(true);
  // One showing can set both marks: with fuel at MaxFuelCount it also counts as the full-fuel
  // showing, while one unit less sets only the first.
  if (drill->GetFuelCount() == DrillSystem::MaxFuelCount && !drill->IsFristFullFuel()) drill->SetFristFullFuel(true);
}

// A won and a lost challenge level both count as coming back from one.
bool MainMenuEventModels::BackFromChallengeLevel() {
  ChallengeSystem* challenge = ChallengeSystem::GetInstance();
  return challenge->IsWinLevel || challenge->IsFailLevel;
}

// The win flag is left as it is.
void MainMenuEventModels::ClearChallengeFail() { ChallengeSystem::GetInstance()->IsFailLevel = false; }

// Tabs without an event behind them have no dot.
bool MainMenuEventModels::RedPoint(int tab) {
  if (tab == kChallengeTab) return ChallengeSystem::GetInstance()->GetIsShowRedPoint();
  if (tab == kCardTab) return CardSystem::GetInstance()->IsShowRed();
  if (tab == kRankTab) return LeaderboardSystem::GetInstance()->IsCanGetRoundRobinReward();
  return false;
}

// The card tab has no flag here, so a call for it changes nothing.
void MainMenuEventModels::ClearRedPoint(int tab) {
  if (tab == kChallengeTab) ChallengeSystem::GetInstance()->IsShowRedPoint = false;
  if (tab == kRankTab) LeaderboardSystem::GetInstance()->IsShowRedPoint = false;
}

// IsPullSucces is what EventIconShows takes as the season having arrived. Icon types not handled
// here answer false.
bool MainMenuEventModels::SideIcon(int iconType) {
  if (iconType == static_cast<int>(IconType::Drill)) {
    DrillSystem* drill = DrillSystem::GetInstance();
    return EventIconShows(drill->IsOpen(), drill->IsPullSucces());
  }
  if (iconType == static_cast<int>(IconType::FastRace)) {
    UnicornSystem* race = UnicornSystem::GetInstance();
    return EventIconShows(race->IsUnicornOpen(), race->IsPullSucces());
  }
  // The challenge's icon opens its calendar as a pop-up while the challenge is open.
  if (iconType == static_cast<int>(IconType::Dailychallenge)) return ChallengeSystem::GetInstance()->IsOpen();
  return false;
}

// The type only sets which cards may come up; the concrete id is picked here, before the window
// opens. The callback is moved into the window's call and is not used here again.
void MainMenuEventModels::RevealCard(CardType type, CardSourceType source, std::function<void()> then) {
  UIFormCardGet::Open(CardSystem::GetInstance()->GetRangeCardId(type), source, std::move(then));
}

}  // namespace qb
