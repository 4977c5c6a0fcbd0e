/*
 * Opens a window by name on the pop-up layer, superposed, and returns its object.
 */
#include "screens/levelend/PopupByName.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace qb {

engine::GameObject* PopupByName(const std::string& windowName) {
  UI_Manager* manager = UI_Manager::GetInstance();
  engine::GameObject* window =
      manager ? manager->CreateAndAddWindowByName<engine::GameObject>(windowName, UI_ManagerEx::kPopupLayer, UI_Manager::UIAddType::eSuperposition)
              : nullptr;
  // A missing manager and a failed creation both end here, so callers get null and the log names
  // the window.
  if (!window) engine::Log::Warning("the window {} cannot be opened", windowName);
  return window;
}

}  // namespace qb
