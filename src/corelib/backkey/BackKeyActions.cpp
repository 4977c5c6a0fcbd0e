/*
 * Turns a back-key type into a closure that can be kept and run much later. Names are captured by
 * value and the owner as a handle, which is checked again when the key is pressed.
 */
#include "corelib/backkey/BackKeyActions.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/GameObject.h"

namespace qb {

std::function<void()> MakeBackKeyAction(UI_Window::UIWindowBackKeyEventType type, engine::GameObject* owner,
                                        std::function<void()> closeWithoutAction, const std::string& otherWindow,
                                        const std::string& otherLayer, std::function<void()> custom) {
  using Type = UI_Window::UIWindowBackKeyEventType;
  engine::Handle<engine::GameObject> self(owner);
  switch (type) {
    case Type::eDoNoThing: return [] {};
    case Type::eCloseDirect:
      return [self] {
        if (engine::GameObject* o = self.Get())
          if (auto* screen = o->GetComponent<UI_WindowBase>()) screen->Close(false);
      };
    // A missing function is replaced by one that does nothing, so the entry still takes the key
    // instead of leaving it to the one below.
    case Type::eCloseWithOutAction: return closeWithoutAction ? closeWithoutAction : [] {};
    case Type::eCreateOtherWindow:
      return [otherWindow, otherLayer] {
        if (otherWindow.empty()) return;
        if (UI_Manager* manager = UI_Manager::GetInstance())
          manager->CreateAndAddWindowByName<UI_WindowBase>(otherWindow, otherLayer, UI_Manager::UIAddType::eSuperposition);
      };
    case Type::eCallCustomFunction: return custom ? custom : [] {};
  }
  // Reached only by a number cast to the enum that matches no case.
  return nullptr;
}

}  // namespace qb
