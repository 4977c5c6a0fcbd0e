/*
 * Lets services open and find screen windows through interfaces, without knowing the window
 * classes; each lookup gives null when its window cannot be had.
 */
#include "screens/shell/ServiceWindows.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "screens/cloud/UIFormConflict.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shell/UIFormLoading.h"
#include "screens/shell/UIFormTips.h"

namespace qb {

namespace {
// Uses only a window manager that already exists and gives null without one, so callers must
// check, as UIFormCDKey::Grant does.
template <class T>
T* PopUp() {
  UI_Manager* manager = UI_Manager::Existing();
  return manager ? UI_ManagerEx::PopUpForm<T>(manager) : nullptr;
}
}  // namespace

IUIFormLoading* ServiceWindows::PopUpLoading() { return PopUp<UIFormLoading>(); }

void ServiceWindows::RemoveLoading() {
  if (UI_Manager* manager = UI_Manager::Existing()) UI_ManagerEx::RemovePopUpForm<UIFormLoading>(manager);
}

IUIFormTips* ServiceWindows::PopUpTips() { return PopUp<UIFormTips>(); }

IUIFormItemGet* ServiceWindows::PopUpItemGet() { return PopUp<UIFormItemGet>(); }

IUIFormConflict* ServiceWindows::PopUpConflict() { return PopUp<UIFormConflict>(); }

IUIFormMainMenu* ServiceWindows::FindMainMenu() {
  // Found by object name: renaming "pager" in the scene makes this return null.
  engine::GameObject* pager = engine::GameObject::Find("pager");
  auto* menu = pager ? pager->GetComponent<MainScrollerController>() : nullptr;
  // The cast also gives null when the home page is of another type.
  return menu ? dynamic_cast<UIFormMainMenu*>(menu->Page(MainScrollerController::kHomePage)) : nullptr;
}

}  // namespace qb
