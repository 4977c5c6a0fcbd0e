#pragma once

namespace qb {

// The main menu as the games-account cloud save asks it about the conflict window.
class IUIFormMainMenu {
 public:
  virtual ~IUIFormMainMenu() = default;
  // True when the menu is not running its start-up pop-up queue; otherwise it queues the
  // conflict window there (once) and answers false.
  virtual bool IsPopUpConFlict() = 0;
};

}  // namespace qb
