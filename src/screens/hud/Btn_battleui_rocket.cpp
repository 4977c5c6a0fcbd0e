/*
 * Fills the bar from the combo value it is given, not from a count of its own. Calls below the
 * unlock state return before drawing, and once isFull is set the bar stays at 100% until a shot or
 * a Clear drops the flag.
 */
#include "screens/hud/Btn_battleui_rocket.h"

#include <algorithm>
#include <string>

#include "engine/tween/Tweens.h"
#include "play/hud/IHudLevel.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/hud/Item_di.h"

namespace qb {

namespace {

constexpr float kComboToFill = 7;

}  // namespace

const FreePropButton::Kind& Btn_battleui_rocket::kind() const {
  static const Kind kRocket{"right", "rocket_ready", PropUnlockState::eFireBallFree, BallType::ePropFreeFlame,
                            PropType::eFreeRocketClick, 1};
  return kRocket;
}

bool Btn_battleui_rocket::Charges() const {
  return item_di && StateValue(item_di->GetPropUnlockState()) >= StateValue(PropUnlockState::eFireBallFree);
}

void Btn_battleui_rocket::SetFireEnergyBar(float cur, float max) {
  if (!Charges()) return;
  if (isFull) {
    ShowPercent(1, "100%");
  } else {
    float a = max > 0 ? std::clamp(cur / max, 0.0f, 1.0f) : 0.0f;
    // The cast cuts the fraction off: a combo of 3 out of 7 gives 0.428 and shows "42%".
    ShowPercent(a, std::to_string(static_cast<int>(a * 100)) + "%");
    if (cur != 0 && marrow) {
      marrow->SetAnimation(0, "right_show", false);
      marrow->AddAnimation(0, "right_stand", true);
    }
    if (a >= 1) {
      ShowFull();
      FirstFullTeach();
    }
  }
  isFull = isFull || cur >= max;
}

void Btn_battleui_rocket::ShowUnlock() {
  if (!marrow) return;
  // The skeleton is checked again when the delay ends, as it may be gone by then.
  engine::Tweens::DelayedCall(kUnlockDelaySeconds, [handle = marrow] {
    if (!handle) return;
    handle->SetAnimation(0, "right_unlock", false);
    handle->AddAnimation(0, "right_stand", true);
  })->SetTarget(this);
}

void Btn_battleui_rocket::ResetLook(bool clearing) {
  int32_t state = item_di ? StateValue(item_di->GetPropUnlockState()) : StateValue(PropUnlockState::eUnlock);
  bool free = item_di && item_di->IsPropFree();
  int32_t unlockAt = StateValue(PropUnlockState::eFireBallFree);
  // At exactly eFireBallFree a Clear shows the lock, while InitWith shows it just when the booster
  // is free; below that state both show it, above it neither does.
  bool locked = clearing ? state < unlockAt + 1 : state < unlockAt || (state == unlockAt && free);
  Loop(locked ? "lock" : "stand");
  if (clearing) SetFireEnergyBar(0, kComboToFill);
}

void Btn_battleui_rocket::OnShotBegan() {
  Loop("stand");
  if (item_di && item_di->level()) item_di->level()->SetCombo(0);
  // Must precede the call below, which would draw 100% instead of 0% with the flag still set.
  isFull = false;
  SetFireEnergyBar(0, kComboToFill);
}

void Btn_battleui_rocket::OnFullBarBought() {
  ShowFull();
  FirstFullTeach();
}

}  // namespace qb
