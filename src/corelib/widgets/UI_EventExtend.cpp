/*
 * Turns pointer events into handler calls and named actions, after asking the gate. A click hands
 * its handler to the action as the end callback and calls it directly if nothing plays; the other
 * four events share PointerEvent, where the handler comes first. Start must run before the gate
 * and selectable have any effect.
 */
#include "corelib/widgets/UI_EventExtend.h"

#include "corelib/actions/GameActionManager.h"
#include "corelib/widgets/UI_EventExtendLimitBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Selectable.h"

namespace qb {

const std::vector<std::string>& UI_EventExtend::GetActionsDescription() {
  return GameActionManager::GetInstance()->GetAllActionsDescription();
}

// Both components are looked up once, so one added to the object later is not noticed.
void UI_EventExtend::Start() {
  mSelectable_ = GetComponent<engine::Selectable>();
  mLimitCom_ = GetComponent<UI_EventExtendLimitBase>();
}

// An empty or unregistered description is not valid, nor is one on a selectable that is not
// interactable. An object without a selectable passes that test.
bool UI_EventExtend::IsActionValid(const std::string& description) const {
  if (description.empty()) return false;
  if (engine::Selectable* s = mSelectable_.Get(); s && !s->IsInteractable()) return false;
  return !GameActionManager::GetInstance()->IsActionDescriptionNotRegisted(description);
}

bool UI_EventExtend::Gated() {
  UI_EventExtendLimitBase* gate = mLimitCom_.Get();
  return gate && !gate->IsApply();
}

bool UI_EventExtend::PlayAction(const std::string& description, std::function<void()> end) {
  if (!IsActionValid(description)) return false;
  auto action = GameActionManager::GetInstance()->GetActionByDescription(description);
  if (!action || !action->m_Action || action->m_Action->getActionCount() == 0) return false;
  // A null result from Run counts as not played, which lets the click fall back to its handler.
  return action->m_Action->Run(gameObject(), nullptr, nullptr, std::move(end)) != nullptr;
}

void UI_EventExtend::OnPointerClick(engine::PointerEventData& data) {
  if (Gated()) return;
  // The handler and the event data are copied into the end callback because it may run long after
  // this call returns, when the data reference could be gone or OnClick reassigned.
  DragDelegate handler = OnClick;
  if (PlayAction(mClickActionDescription_, [handler, data] {
        if (handler) handler(data);
      }))
    return;
  if (handler) handler(data);
}

// The callback does not wait for the action, and it runs even when the description is not valid.
// Only the action depends on mUseExMode_, a flag the click path does not read.
void UI_EventExtend::PointerEvent(const engine::PointerEventData& data, const DragDelegate& callback, const std::string& description) {
  if (Gated()) return;
  if (callback) callback(data);
  if (mUseExMode_) PlayAction(description, nullptr);
}

void UI_EventExtend::OnPointerEnter(engine::PointerEventData& data) {
  PointerEvent(data, OnPointerEnterDelegate, mPointerEnterActionDescription_);
}
void UI_EventExtend::OnPointerExit(engine::PointerEventData& data) {
  PointerEvent(data, OnPointerExitDelegate, mPointerExitActionDescription_);
}
void UI_EventExtend::OnPointerDown(engine::PointerEventData& data) {
  PointerEvent(data, OnPointerDownDelegate, mPointerDownActionDescription_);
}
void UI_EventExtend::OnPointerUp(engine::PointerEventData& data) {
  PointerEvent(data, OnPointerUpDelegate, mPointerUpActionDescription_);
}

void UI_EventExtend::Deserialize(const engine::Fields& fields) {
  fields.Read("mUseExMode_", mUseExMode_);
  fields.Read("mClickActionDescription_", mClickActionDescription_);
  fields.Read("mPointerEnterActionDescription_", mPointerEnterActionDescription_);
  fields.Read("mPointerExitActionDescription_", mPointerExitActionDescription_);
  fields.Read("mPointerUpActionDescription_", mPointerUpActionDescription_);
  fields.Read("mPointerDownActionDescription_", mPointerDownActionDescription_);
}

}  // namespace qb
