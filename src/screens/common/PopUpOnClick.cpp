/*
 * Turns a button's tap into a pop-up named by a serialized field: Deserialize reads the name, and
 * Awake wires the button to it.
 */
#include "screens/common/PopUpOnClick.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"

namespace qb {

void PopUpOnClick::Deserialize(const engine::Fields& fields) { fields.Read("windowName", windowName); }

void PopUpOnClick::Awake() {
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("PopUpOnClick: \"{}\" has no button to open {} from", gameObject()->name(), windowName);
    return;
  }
  // The name is copied in, so a change to windowName after Awake has no effect on the tap.
  button->onClick().Add([name = windowName] {
    UI_Manager* manager = UI_Manager::Existing();
    // An empty name makes the tap do nothing.
    if (!manager || name.empty()) return;
    manager->CreateAndAddWindowByName<UI_WindowBase>(name, UI_ManagerEx::kPopupLayer, UI_Manager::UIAddType::eSuperposition);
  });
}

}  // namespace qb
