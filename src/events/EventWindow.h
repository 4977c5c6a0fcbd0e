#pragma once

namespace qb {

class UI_WindowBase;

// How the live events' windows close themselves: their panel's leaving animation plays, then
// the window closes (at once without one).
class EventWindow {
 public:
  EventWindow() = delete;
  static void Close(UI_WindowBase* window);
};

}  // namespace qb
