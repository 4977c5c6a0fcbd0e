/*
 * Shows the calendar in a pop-up window and acts as its host, so the calendar calls back here to
 * lock input and to report a started level. The close button and a started level leave by the same
 * window exit.
 */
#include "events/challenge/UIFormChallenge.h"

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "events/challenge/ChallengeSystem.h"
#include "screens/common/WindowExit.h"

namespace qb {

void UIFormChallenge::Deserialize(const engine::Fields& fields) {
  calendar = fields.ComponentRef<ChallengeCalendar>("calendar");
  all = fields.ComponentRef<engine::CanvasGroup>("all");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
}

void UIFormChallenge::ClearUIComponents() {
  calendar.Reset();
  all.Reset();
  btn_close.Reset();
}

void UIFormChallenge::Init() {
  if (btn_close)
    btn_close->onClick().Add([this] { WindowExit::Close(this, all ? all->GetComponent<UI_Base>() : nullptr); });
  if (!calendar) return;
  // Open comes before BeginCompletion because it hands over the host, whose delay and input lock
  // the completion uses.
  calendar->Open(*this);
  ChallengeSystem::GetInstance()->IsFailLevel = false;
  calendar->BeginCompletion();
}

void UIFormChallenge::SetInputEnabled(bool enabled) {
  if (!all) return;
  all->SetInteractable(enabled);
  all->SetBlocksRaycasts(enabled);
}

void UIFormChallenge::OnLevelStarted() { WindowExit::Close(this, all ? all->GetComponent<UI_Base>() : nullptr); }

}  // namespace qb
