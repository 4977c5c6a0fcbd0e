#pragma once
#include <cstdint>

#include "screens/hud/FreePropButton.h"

namespace qb {

// The free bomb, charged by 20 dropped bubbles that fly to its button.
class Btn_battleui_bomb : public FreePropButton {
 public:
  static constexpr int32_t kDropsToFill = 20;

  // The bar after drops: while shooting the drops count towards the bar, otherwise the bar
  // restarts from nothing (full as asked).
  void SetBombEnergyBar(bool full, bool isShootingTime, int32_t dropCount);
  // One dropped bubble arrived.
  void BombCollect();
  bool CanUseFreePropBombBall() const { return isFull; }

  bool isBombMarrowShow = false;
  int32_t dropCountAll = 0;

 protected:
  const Kind& kind() const override;
  void ResetLook(bool clearing) override;
  void OnShotBegan() override;
  void OnFullBarBought() override;
};

}  // namespace qb
