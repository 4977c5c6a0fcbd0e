/*
 * Closes a window through WindowExit, passing along the UI_Base looked up in its object tree; a
 * null window is ignored.
 */
#include "events/EventWindow.h"

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/GameObject.h"
#include "screens/common/WindowExit.h"

namespace qb {

void EventWindow::Close(UI_WindowBase* window) {
  if (!window) return;
  WindowExit::Close(window, window->gameObject()->GetComponentInChildren<UI_Base>());
}

}  // namespace qb
