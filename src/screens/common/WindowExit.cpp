/*
 * Delays a window's closing until its panel's exit tween ends.
 */
#include "screens/common/WindowExit.h"

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/GameObject.h"

namespace qb {

void WindowExit::Close(UI_WindowBase* window, UI_Base* panel) {
  if (!window) return;
  if (!panel) {
    window->Close(true);
    return;
  }
  // The window may be destroyed while the tween plays, so the callback tests a handle.
  engine::Handle<UI_WindowBase> closing(window);
  panel->RunAction(UI_Base::UIActionType::eOut, false, nullptr, [closing] {
    if (closing) closing->Close(true);
  });
}

}  // namespace qb
