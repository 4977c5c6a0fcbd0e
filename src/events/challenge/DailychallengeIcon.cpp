/*
 * Sets up the challenge's menu icon: SetData decides on the red dot and gives the button a tap
 * handler that opens the calendar pop-up if a window manager exists at that moment.
 */
#include "events/challenge/DailychallengeIcon.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "events/challenge/ChallengeSystem.h"
#include "events/challenge/UIFormChallenge.h"
#include "screens/hud/ScreenObjects.h"

namespace qb {

void DailychallengeIcon::Deserialize(const engine::Fields& fields) {
  btn_dailychallenge = fields.ComponentRef<engine::Button>("btn_dailychallenge");
  red_point = fields.ObjectRef("red_point");
}

void DailychallengeIcon::SetData(std::function<void()>) {
  // Computed only here, so finishing the last open day shows at the next SetData call.
  SetActive(red_point, !ChallengeSystem::GetInstance()->IsAllCompleted());
  if (btn_dailychallenge)
    btn_dailychallenge->onClick().Set([] {
      if (UI_Manager* manager = UI_Manager::Existing()) UI_ManagerEx::PopUpForm<UIFormChallenge>(manager);
    });
}

}  // namespace qb
