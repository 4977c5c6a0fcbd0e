/*
 * Pushes a back-key action when the component is enabled and pops it when disabled, with pushed_
 * recording whether there is an entry to take back.
 */
#include "corelib/backkey/UI_BackKeyEventRegister.h"

#include "corelib/backkey/BackKeyActions.h"
#include "corelib/backkey/GameBackKeyManager.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace qb {

void UI_BackKeyEventRegister::OnEnable() {
  if (!Registers()) return;
  // The lambdas capture this, so the entry must leave the stack before the component goes;
  // OnDisable sees to that.
  auto action = MakeBackKeyAction(mUIWindowBackKeyEventType_, gameObject(), [this] { RunOutAction(); },
                                  mUIWindowBackKeyEventCreateOtherWindowName_, "UI_PopUp", [this] { mCustomCallback.Invoke(nullptr); });
  GameBackKeyManager* keys = GameBackKeyManager::GetInstance();
  if (!keys || !action) return;
  keys->PushBackKeyAction(gameObject(), std::move(action));
  pushed_ = true;
}

void UI_BackKeyEventRegister::OnDisable() {
  // Without the pushed_ test, a pop for an object that has no entry would remove the top one,
  // which belongs to another owner.
  if (!pushed_ || !GameBackKeyManager::IsInstantiated()) return;
  GameBackKeyManager::GetInstance()->PopBackKeyAction(gameObject());
  pushed_ = false;
}

void UI_BackKeyEventRegister::RunOutAction() {
  UI_Base* node = mRunOutActionNode_.Get();
  if (!node) node = GetComponent<UI_Base>();
  if (node) node->RunOutAction(false);
}

void UI_BackKeyEventRegister::Deserialize(const engine::Fields& fields) {
  fields.Read("mRegisterBackKeyEvent_", mRegisterBackKeyEvent_);
  int number = 0;
  if (fields.Read("mTriggerType_", number) && (number == 0 || number == 1)) mTriggerType_ = static_cast<TriggerType>(number);
  // Stored without a range check: for an unknown number MakeBackKeyAction returns an empty
  // function and OnEnable pushes nothing.
  if (fields.Read("mUIWindowBackKeyEventType_", number)) mUIWindowBackKeyEventType_ = static_cast<UI_Window::UIWindowBackKeyEventType>(number);
  fields.Read("mUIWindowBackKeyEventCreateOtherWindowName_", mUIWindowBackKeyEventCreateOtherWindowName_);
  if (fields.Has("mRunOutActionNode_")) mRunOutActionNode_ = fields.ComponentRef<UI_Base>("mRunOutActionNode_");
}

}  // namespace qb
