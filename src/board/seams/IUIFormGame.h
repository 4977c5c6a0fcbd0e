#pragma once

namespace qb {

// The in-level HUD's free-booster queries as the rules see them.
class IUIFormGame {
 public:
  virtual ~IUIFormGame() = default;
  virtual bool CanUseFreePropBombBall() const = 0;
  virtual bool CanUseFreePropFireBall() const = 0;
  virtual void UseFreeFireBall() = 0;
  virtual void UseFreeBombBall() = 0;
};

}  // namespace qb
