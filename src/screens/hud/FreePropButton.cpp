/*
 * Runs the life of a chargeable booster button, while the subclass supplies its data through
 * kind() and its looks through the hooks. InitWith must come first, because it sets the owning
 * Item_di that the tip, the tutorial and the shot go through. isFull decides what Click does; a
 * loaded shot reports back through Began and Ended, and Clear returns the button to its uncharged
 * state.
 */
#include "screens/hud/FreePropButton.h"

#include "board/seams/GameSortingLayers.h"
#include "corelib/tutor/UI_TutorManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "play/hud/IHudLevel.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/hud/Item_di.h"
#include "screens/hud/ScreenObjects.h"
#include "services/stats/DcUtil.h"

namespace qb {

void FreePropButton::Deserialize(const engine::Fields& fields) {
  marrow = fields.ComponentRef<MarrowGraphic_Extend>("marrow");
  tb_charge = fields.ComponentRef<engine::Text>("tb_charge");
  bar = fields.ComponentRef<engine::Slider>("bar");
  cot_pos = fields.ComponentRef<engine::RectTransform>("cot_pos");
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick().Set([this] { Click(); });
}

void FreePropButton::InitWith(Item_di* owner) {
  item_di = owner;
  ShowPercent(0, "0%");
  ResetLook(false);
}

void FreePropButton::Loop(const std::string& suffix) {
  if (marrow) marrow->SetAnimation(0, std::string(kind().side) + "_" + suffix, true);
}

void FreePropButton::ShowPercent(float fraction, const std::string& text) {
  if (bar) bar->SetValue(fraction);
  if (tb_charge) tb_charge->SetText(text);
}

// The slider itself is not moved here; callers have filled it already.
void FreePropButton::ShowFull() {
  if (tb_charge) tb_charge->SetText("100%");
  if (item_di) item_di->RunReadyTip(kind().readyTip);
  Loop("use");
}

void FreePropButton::FirstFullTeach() {
  if (!item_di || isFirstFull || !item_di->IsPropFree() || item_di->GetPropUnlockState() != kind().freeState) return;
  isFirstFull = true;
  item_di->ShowTeach();
  // The end callback holds the owner and not the button, so it does not touch this object.
  Item_di* owner = item_di;
  UI_TutorManager::GetInstance()->RunTutorWithName(owner->GetPropTeachName(), [owner] { owner->EndTeach(); });
}

void FreePropButton::SetFullBar() {
  if (isFull) return;
  // Raised before the 2.3 + 0.3 = 2.6 seconds of waiting and sliding: a second call returns at
  // once, and a click during that time already loads the shot.
  isFull = true;
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(kFullWaitSeconds);
  if (bar) {
    engine::Slider* slider = bar.Get();
    sequence->Append(engine::Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
                                        1, kFullSlideSeconds)
                         ->SetTarget(slider));
  }
  sequence->SetTarget(this).OnComplete([this] { OnFullBarBought(); });
}

void FreePropButton::Click() {
  if (!isFull) {
    if (buttonClikFunc) buttonClikFunc(kind().clickType);
    return;
  }
  if (!item_di) return;
  item_di->Hide();
  item_di->ShowCancel(true);
  // Began and Ended are handed over as callbacks: the bar is emptied in Began, not on this click,
  // so loading the shot alone leaves the charge in place.
  if (IHudLevel* level = item_di->level())
    level->SetSpecBall(kind().ball, [this] { Began(); }, [this] { Ended(); });
}

void FreePropButton::Began() {
  OnShotBegan();
  if (item_di) item_di->ShowCancel(false);
  DcUtil::GetInstance()->UsePropInLevel(kind().statisticsSlot);
}

void FreePropButton::Ended() {
  if (!item_di) return;
  item_di->Show();
  if (IHudLevel* level = item_di->level()) level->RecoverSpecBall();
}

engine::Vec2 FreePropButton::GetCollectPosition() const {
  if (!cot_pos) return {};
  engine::Vec3 world = LaidOutPosition(cot_pos->transform());
  return {world.x, world.y};
}

void FreePropButton::Clear() {
  // Cleared ahead of ResetLook, since the rocket redraws its bar there and would show 100% with
  // the flag still set.
  isFull = false;
  isFirstFull = false;
  ShowPercent(0, "0%");
  ResetLook(true);
}

}  // namespace qb
