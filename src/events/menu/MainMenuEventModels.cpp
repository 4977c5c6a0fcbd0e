#include "events/menu/MainMenuEventModels.h"

#include "events/cards/CardSystem.h"
#include "events/challenge/ChallengeSystem.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/drill/DrillSystem.h"
#include "screens/mainmenu/MainIconScrollerController.h"
#include "screens/mainmenu/PopupFormNames.h"
#include "services/net/NetworkLogic.h"

namespace qb {

namespace {
constexpr int kCardTab = 3, kChallengeTab = 4;
}  // namespace

void MainMenuEventModels::ReadPopupFacts(MainMenuPopupFacts& facts) {
  int level = facts.topLevel;
  // The card and challenge tutorials run on their pages, which are not built yet: none is due,
  // so the queue never hands the menu over to a page that cannot give the touch back.
  ChallengeSystem* challenge = ChallengeSystem::GetInstance();
  facts.challengeOpen = challenge->IsOpen();
  facts.challengeOpenShownToday = challenge->IsShowOpenFormToday();
  DailyTaskSystem* tasks = DailyTaskSystem::GetInstance();
  facts.dailyTaskOpen = DailyTaskSystem::IsOpen(level);
  facts.dailyTaskGuideShownToday = tasks->GetHasShowGuideToday();
  facts.dailyTaskUnlockPro = tasks->GetUnlockPro();
  DrillSystem* drill = DrillSystem::GetInstance();
  facts.drillOpen = drill->IsOpen();
  facts.drillFirstOpenShown = drill->IsFristOpen();
  facts.drillFullFuelShown = drill->IsFristFullFuel();
  facts.drillFuel = drill->GetFuelCount();
  facts.drillFuelIncrease = drill->GetIncreFuelCount();
}

void MainMenuEventModels::KeyShown(std::string_view key) {
  if (key != PopupFormNames::drillOpen) return;
  DrillSystem* drill = DrillSystem::GetInstance();
  if (!drill->IsFristOpen()) drill->SetFristOpen(true);
  if (drill->GetFuelCount() == DrillSystem::MaxFuelCount && !drill->IsFristFullFuel()) drill->SetFristFullFuel(true);
}

bool MainMenuEventModels::BackFromChallengeLevel() {
  ChallengeSystem* challenge = ChallengeSystem::GetInstance();
  return challenge->IsWinLevel || challenge->IsFailLevel;
}

void MainMenuEventModels::ClearChallengeFail() { ChallengeSystem::GetInstance()->IsFailLevel = false; }

bool MainMenuEventModels::RedPoint(int tab) {
  if (tab == kChallengeTab) return ChallengeSystem::GetInstance()->GetIsShowRedPoint();
  if (tab == kCardTab) return CardSystem::GetInstance()->IsShowRed();
  return false;
}

void MainMenuEventModels::ClearRedPoint(int tab) {
  if (tab == kChallengeTab) ChallengeSystem::GetInstance()->IsShowRedPoint = false;
}

bool MainMenuEventModels::SideIcon(int iconType) {
  if (iconType != static_cast<int>(MainIconScrollerController::IconType::Drill)) return false;
  DrillSystem* drill = DrillSystem::GetInstance();
  return drill->IsOpen() || (!drill->IsPullSucces() && !NetworkLogic::IsNetwork());
}

}  // namespace qb
