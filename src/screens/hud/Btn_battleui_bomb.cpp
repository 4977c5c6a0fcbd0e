/*
 * Counts dropped bubbles into a bar and switches the button's animation to match. BombCollect
 * feeds single drops into SetBombEnergyBar, which draws first and updates the counters afterwards;
 * a fired shot sets both back.
 */
#include "screens/hud/Btn_battleui_bomb.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/TrackEntry.h"
#include "scene/MarrowGraphic_Extend.h"

namespace qb {

const FreePropButton::Kind& Btn_battleui_bomb::kind() const {
  static const Kind kBomb{"left", "bomb_ready", PropUnlockState::eBombBallFree, BallType::ePropFreeBomb,
                          PropType::eFreeBombClick, 0};
  return kBomb;
}

// The picture uses the state before this call plus the new drops: with 19 counted and 1 arriving,
// x is 20 / 20 = 1, ShowFull runs, and isFull turns true below, so later calls take the first
// branch.
void Btn_battleui_bomb::SetBombEnergyBar(bool full, bool isShootingTime, int32_t dropCount) {
  if (isFull) {
    ShowPercent(1, "100%");
  } else {
    float x = std::clamp(static_cast<float>(dropCountAll + (isShootingTime ? dropCount : 0)) / kDropsToFill, 0.0f, 1.0f);
    // Seven significant digits, as a single-precision number prints: 0.15 x 100 shows "15".
    ShowPercent(x, fmt::format("{:.7g}%", x * 100));
    if (x >= 1) {
      ShowFull();
      isBombMarrowShow = false;
      FirstFullTeach();
    }
  }
  if (isShootingTime) {
    dropCountAll += dropCount;
    isFull = isFull || dropCountAll >= kDropsToFill;
  } else {
    dropCountAll = 0;
    isFull = full;
  }
}

void Btn_battleui_bomb::BombCollect() {
  if (isFull) return;
  SetBombEnergyBar(false, true, 1);
  if (!marrow) return;
  auto current = marrow->GetCurrent(0);
  // A left_show still playing is left to finish, and the drop that fills the bar has already
  // switched to left_use, so neither is overwritten.
  if (!current || current->animationName() != "left_stand") return;
  isBombMarrowShow = true;
  auto show = marrow->SetAnimation(0, "left_show", false);
  if (!show) return;
  show->onComplete().Add([handle = engine::Handle<Btn_battleui_bomb>(this)](engine::TrackEntry&) {
    if (!handle || !handle->isBombMarrowShow) return;
    handle->isBombMarrowShow = false;
    handle->Loop("stand");
  });
}

void Btn_battleui_bomb::ResetLook(bool) {
  Loop("stand");
  isBombMarrowShow = false;
  dropCountAll = 0;
}

void Btn_battleui_bomb::OnShotBegan() {
  Loop("stand");
  // Cleared before the redraw, which would otherwise show 100%.
  isFull = false;
  dropCountAll = 0;
  SetBombEnergyBar(false, false, 0);
}

void Btn_battleui_bomb::OnFullBarBought() {
  // Keeps the completion of a left_show from putting the stand loop over the full look.
  isBombMarrowShow = false;
  ShowFull();
}

}  // namespace qb
