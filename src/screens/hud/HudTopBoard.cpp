/*
 * Fades the board and its pause button to the same alpha over the same time, and opens the pause
 * window on a tap. CanPause and the window's provider are both asked at the tap, so either may
 * change after BindPause has run.
 */
#include "screens/hud/HudTopBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/hud/IHudWindows.h"

namespace qb {

namespace {

// Adds the CanvasGroup on first use, so a layout without one can still fade; null stays null.
engine::CanvasGroup* GroupOf(engine::GameObject* object) {
  if (!object) return nullptr;
  auto* group = object->GetComponent<engine::CanvasGroup>();
  return group ? group : object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void HudTopBoard::Deserialize(const engine::Fields& fields) {
  btn_pause = fields.ComponentRef<engine::Button>("btn_pause");
}

void HudTopBoard::BindPause() {
  if (!btn_pause) return;
  btn_pause->onClick().Set([this] {
    if (!CanPause()) return;
    if (IHudWindows* windows = IHudWindows::Get()) windows->OpenPause();
  });
}

void HudTopBoard::ShowTitle() { FadeTo(1, kShowSeconds); }
void HudTopBoard::HideTitle() { FadeTo(kHiddenAlpha, kHideSeconds); }

void HudTopBoard::FadeTo(float alpha, float seconds) {
  engine::Tweens::Fade(GroupOf(gameObject()), alpha, seconds);
  if (btn_pause) engine::Tweens::Fade(GroupOf(btn_pause->gameObject()), alpha, seconds);
}

}  // namespace qb
