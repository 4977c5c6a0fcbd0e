/*
 * Links a window's hooks to the manager: with InputControlTag set, Start and OnDestroy send
 * "Close" and "Open" to the shield group, and Close has the manager remove and destroy the window.
 */
#include "corelib/window/UI_WindowBase.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"

namespace qb {

UI_Window* UI_WindowBase::GetUIWindowComponent() {
  // Looked up on first use and kept in a handle, then searched again whenever that handle is
  // empty.
  if (!mUI_WindowCom_) mUI_WindowCom_ = GetComponent<UI_Window>();
  return mUI_WindowCom_.Get();
}

void UI_WindowBase::Close(bool /*destroy*/) {
  OnClose();
  UI_Manager* manager = UI_Manager::GetInstance();
  // A window the manager does not list is destroyed directly, so it goes away either way.
  if (!manager || !manager->RemoveWindowByObj(gameObject(), true)) engine::Destroy(gameObject());
}

void UI_WindowBase::Show() {
  gameObject()->SetActive(true);
  OnShow();
}

void UI_WindowBase::Hide() {
  // The hook runs before the object is switched off, the reverse of Show.
  OnHide();
  gameObject()->SetActive(false);
}

void UI_WindowBase::Start() {
  if (InputControlTag)
    if (UI_Manager* manager = UI_Manager::GetInstance()) manager->InvokeRefreshEvent("Close", kShieldGroup);
  Init();
}

void UI_WindowBase::OnDestroy() {
  if (OnDestroyCallBack) OnDestroyCallBack();
  if (UI_Manager* manager = InputControlTag ? UI_Manager::Existing() : nullptr) manager->InvokeRefreshEvent("Open", kShieldGroup);
  UI_Manager::UnRegisterWhenDestroyed(gameObject());
}

}  // namespace qb
