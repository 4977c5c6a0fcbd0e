#pragma once

namespace qb {

class UI_Base;
class UI_WindowBase;

// How a pop-up's close button ends it: the panel's exit tween plays, then the window closes
// (at once when there is no panel or it has no tween). A second tap while it plays changes
// nothing.
class WindowExit {
 public:
  WindowExit() = delete;
  static void Close(UI_WindowBase* window, UI_Base* panel);
};

}  // namespace qb
