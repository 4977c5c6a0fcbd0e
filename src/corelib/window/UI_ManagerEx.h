#pragma once
#include "corelib/window/UI_Manager.h"

namespace qb {

// The game's pop-up helpers: every game screen opens as a pop-up by its class name in "Popup".
class UI_ManagerEx {
 public:
  UI_ManagerEx() = delete;
  static constexpr const char* kPopupLayer = "Popup";

  template <class T>
  static T* PopUpForm(UI_Manager* manager) {
    return manager->CreateAndAddWindowByName<T>(kPopupLayer, UI_Manager::UIAddType::eSuperposition);
  }
  template <class T>
  static void RemovePopUpForm(UI_Manager* manager) {
    manager->RemoveWindowByName(kPopupLayer, UI_Manager::WindowNameOf<T>(), true);
  }
  // In any layer.
  template <class T>
  static bool IsPopUpFormExitByName(UI_Manager* manager) {
    return manager->IsWindowExist(UI_Manager::WindowNameOf<T>());
  }
  static bool isPopUpFormExit(UI_Manager* manager) { return manager->IsWindowExistInlayer(kPopupLayer); }
};

}  // namespace qb
