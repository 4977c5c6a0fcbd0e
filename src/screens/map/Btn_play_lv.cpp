/*
 * Shows the player's top level, opens it on a tap, and moves the label along with the skeleton
 * while "show" plays. Start takes the label's format and resting place, and InitLevelPlayBtn fills
 * the label and sets up the click and refresh events. SwitchMarrow runs a follow routine beside
 * the animation and stops it when the animation completes. Visibility comes from two flags, isShow
 * and isShowStandby, which IsShow combines.
 */
#include "screens/map/Btn_play_lv.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "board/pack/LevelManager.h"
#include "corelib/window/UI_Manager.h"
#include "engine/anim/Bone.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Slot.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/map/LevelEntry.h"
#include "screens/map/ScrollerController.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
const engine::Bone* SlotBone(const engine::SkeletonGraphic* graphic, std::string_view slotName) {
  const engine::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
  const engine::Slot* slot = skeleton ? skeleton->FindSlot(slotName) : nullptr;
  return slot ? &slot->bone() : nullptr;
}
}  // namespace

void Btn_play_lv::Deserialize(const engine::Fields& fields) {
  if (engine::GameObject* map = fields.ObjectRef("scrollerController")) scrollerController = map->GetComponent<ScrollerController>();
  map_lv_btn = fields.ComponentRef<engine::SkeletonGraphic>("map_lv_btn");
  map_lv_btn_star = fields.ComponentRef<engine::ParticleSystem>("map_lv_btn_star");
  tb_nowlv = fields.ComponentRef<engine::Text>("tb_nowlv");
}

int Btn_play_lv::PlayLevel() {
  UserManager* record = UserManager::GetInstance();
  return std::min(record ? record->GetTopLevelId() : 1, LevelManager::MAX_LEVEL_COUNT);
}

void Btn_play_lv::Start() {
  // The label's own text is the format, read once it has its layout's text.
  if (tb_nowlv) format_ = tb_nowlv->text();
  // Has to come after the format is saved, since it overwrites the label's text.
  InitLevelPlayBtn();
  if (tb_nowlv) oldPosition = tb_nowlv->rectTransform()->anchoredPosition();
}

void Btn_play_lv::InitLevelPlayBtn() {
  int level = PlayLevel();
  if (tb_nowlv) {
    try {
      // A label text of "Level {0}" and level 12 give "Level 12"; a malformed text throws, and the
      // bare number is shown.
      tb_nowlv->SetText(fmt::format(fmt::runtime(format_.empty() ? "{0}" : format_), level));
    } catch (const fmt::format_error&) {
      engine::Log::Error("[ Btn_play_lv:] the label's format \"{}\" is not a format", format_);
      tb_nowlv->SetText(std::to_string(level));
    }
  }
  // The tap works out the level anew, so it can be ahead of the label if the record has moved on.
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick().Set([] { LevelEntry::Open(PlayLevel()); });
  UI_Manager* manager = UI_Manager::Existing();
  if (!manager) return;
  manager->RegisterRefreshEvent(gameObject(), [this](const std::string&) { SwitchMarrow(nullptr, false); },
                                UI_Base_EventName::RefreshGetProp);
  manager->RegisterRefreshEvent(gameObject(), [this](const std::string& parameter) {
    if (parameter == "open") isShowStandby = true;
    if (parameter == "close") isShowStandby = false;
    IsShow(isShow);
  }, UI_Base_EventName::RefreshMainMenuPlayBtn);
}

void Btn_play_lv::IsShow(bool show) {
  // The wish is kept apart from the result: IsShow(true) while isShowStandby is set stays hidden,
  // and a later "close" brings the button up.
  isShow = show;
  gameObject()->SetActive(show && !isShowStandby);
}

void Btn_play_lv::SwitchMarrow(std::function<void()> callBack, bool isMove) {
  // Ends a follow routine left from an earlier call, so that two don't move the label at once.
  StopFollowing();
  follow_ = StartRoutine(UpdateMarrow());
  if (isMove && scrollerController) scrollerController->ScrollerDown();
  // Without a skeleton there is nothing to wait for, so callBack runs at once and the caller's
  // sequence goes on.
  if (!map_lv_btn || !map_lv_btn->state()) {
    StopFollowing();
    if (callBack) callBack();
    return;
  }
  auto entry = map_lv_btn->state()->SetAnimation(0, "show", false);
  if (!entry) {
    StopFollowing();
    if (callBack) callBack();
    return;
  }
  engine::Handle<Btn_play_lv> self(this);
  entry->onEvent().Add([self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (self && e.name() == "light" && self->map_lv_btn_star) self->map_lv_btn_star->Play();
  });
  entry->onComplete().Add([self, callBack](engine::TrackEntry&) {
    if (!self) return;
    if (self->map_lv_btn) self->map_lv_btn->state()->SetAnimation(0, "stand", true);
    if (self->map_lv_btn_star) self->map_lv_btn_star->Stop();
    // Stops before callBack, which may call SwitchMarrow again; stopping later would end the new
    // routine.
    self->StopFollowing();
    if (callBack) callBack();
  });
}

void Btn_play_lv::StopFollowing() {
  if (follow_) StopRoutine(follow_);
}

engine::Routine Btn_play_lv::UpdateMarrow() {
  while (true) {
    // The wait comes first so that the loop still yields when the label is gone; it has no exit of
    // its own.
    co_await engine::Wait::EndOfFrame();
    if (!tb_nowlv) continue;
    engine::Vec2 scale = GetSlotScale("text");
    tb_nowlv->transform()->SetLocalScale({scale.x, scale.y, 1});
    // Adds to the resting position and not to the current one, so the offset doesn't pile up from
    // frame to frame.
    tb_nowlv->rectTransform()->SetAnchoredPosition(oldPosition + GetSlotPosition("text"));
  }
}

engine::Vec2 Btn_play_lv::GetSlotScale(std::string_view slotName) const {
  const engine::Bone* bone = SlotBone(map_lv_btn.Get(), slotName);
  return bone ? engine::Vec2{bone->worldScaleX(), bone->worldScaleY()} : engine::Vec2{1, 1};
}

engine::Vec2 Btn_play_lv::GetSlotPosition(std::string_view slotName) const {
  const engine::Bone* bone = SlotBone(map_lv_btn.Get(), slotName);
  if (!bone) return {0, 0};
  return {bone->worldX() * engine::SkeletonGraphic::kCanvasUnitsPerUnit, bone->worldY() * engine::SkeletonGraphic::kCanvasUnitsPerUnit};
}

void Btn_play_lv::ClearUIComponents() {
  // A follow routine still running then idles, and SwitchMarrow takes its early way out.
  map_lv_btn.Reset();
  map_lv_btn_star.Reset();
  tb_nowlv.Reset();
}

}  // namespace qb
