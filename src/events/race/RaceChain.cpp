/*
 * Carries the race from its paid reward to the next opening while the home page's start-up queue
 * is held. ShowPaidReward leads to NextStep, either when the reward window is destroyed or at once
 * if there is none, and NextStep ends by opening the next race or releasing the queue. No state is
 * kept here: the home page is looked up anew on each call, and without one the hold does nothing.
 */
#include "events/race/RaceChain.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "events/race/UIFormFastRaceOpen.h"
#include "events/race/UnicornSystem.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/reward/UIFormItemGet.h"

namespace qb {

UIFormMainMenu* RaceChain::HomePage() {
  engine::GameObject* pager = engine::GameObject::Find("pager");
  auto* controller = pager ? pager->GetComponent<MainScrollerController>() : nullptr;
  return controller ? dynamic_cast<UIFormMainMenu*>(controller->Page(MainScrollerController::kHomePage)) : nullptr;
}

void RaceChain::HoldHomeQueue(bool hold) {
  if (UIFormMainMenu* home = HomePage()) home->SetRunning(hold);
}

void RaceChain::ShowPaidReward(const ItemPairs& reward) {
  UI_Manager* manager = UI_Manager::GetInstance();
  UIFormItemGet* window = reward.empty() || !manager ? nullptr : UI_ManagerEx::PopUpForm<UIFormItemGet>(manager);
  if (!window) {
    NextStep();
    return;
  }
  window->InitWithItem(reward, IUIFormItemGet::CoinsSource::eRace, false, false, -1, true);
  window->OnDestroyCallBack = [] { NextStep(); };
}

void RaceChain::NextStep() {
  UnicornSystem* race = UnicornSystem::GetInstance();
  UI_Manager* manager = UI_Manager::GetInstance();
  // The queue stays held when the pop-up opens, because UIFormFastRaceOpen releases it on being
  // destroyed; a pop-up that fails to open falls through to the release below.
  if (race && race->IsUnicornOpen() && manager && UI_ManagerEx::PopUpForm<UIFormFastRaceOpen>(manager)) return;
  HoldHomeQueue(false);
}

}  // namespace qb
