#pragma once
#include "board/seams/IUIFormGame.h"

namespace qb {

// The in-level HUD's free-booster answers without a HUD: the free fire ball is never offered,
// and the free bomb needs booster unlocks that only a player record holds, so neither is.
class HeadlessHud : public IUIFormGame {
 public:
  bool CanUseFreePropBombBall() const override { return false; }
  bool CanUseFreePropFireBall() const override { return false; }
  void UseFreeFireBall() override {}
  void UseFreeBombBall() override {}
};

}  // namespace qb
