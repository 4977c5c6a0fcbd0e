#pragma once
#include "screens/hud/FreePropButton.h"

namespace qb {

// The free rocket, charged by the combo (a combo of 7 fills it). Below its unlock state it
// shows locked and does not charge.
class Btn_battleui_rocket : public FreePropButton {
 public:
  static constexpr float kUnlockDelaySeconds = 0.3f;

  void SetFireEnergyBar(float cur, float max);
  // On its unlock level: the lock opens a moment after the bar's entry.
  void ShowUnlock();

 protected:
  const Kind& kind() const override;
  void ResetLook(bool clearing) override;
  void OnShotBegan() override;
  void OnFullBarBought() override;

 private:
  bool Charges() const;
};

}  // namespace qb
