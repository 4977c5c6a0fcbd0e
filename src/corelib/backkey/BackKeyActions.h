#pragma once
#include <functional>
#include <string>

#include "corelib/window/UI_Window.h"

namespace engine {
class GameObject;
}

namespace qb {

// What a back-key type does for its owner: eDoNoThing takes the key and ignores it,
// eCloseDirect closes the owner's screen, eCloseWithOutAction runs closeWithoutAction (the
// owner's exit animation), eCreateOtherWindow opens otherWindow in otherLayer, and
// eCallCustomFunction calls custom. Empty for a number outside the types: nothing is pushed.
std::function<void()> MakeBackKeyAction(UI_Window::UIWindowBackKeyEventType type, engine::GameObject* owner,
                                        std::function<void()> closeWithoutAction, const std::string& otherWindow,
                                        const std::string& otherLayer, std::function<void()> custom);

}  // namespace qb
