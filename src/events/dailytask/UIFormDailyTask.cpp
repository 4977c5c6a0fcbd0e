/*
 * Runs a popup whose widgets ride on the slots of a skeletal board. Init starts the board's slide
 * in, and a short delayed call then ties the widgets, arms the buttons and starts a refresh that
 * ticks once a second. Both buttons end in CloseBoard, and isTouchEnable lets only the first click
 * through. The outcome reaches the opener through callback when one is set; home is held and
 * released around the level start.
 */
#include "events/dailytask/UIFormDailyTask.h"

#include <algorithm>

#include "board/pack/LevelManager.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/dailytask/MainDailyTask.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "scene/AssetManager.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/mainmenu/PopupFormNames.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/map/LevelEntry.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"

namespace qb {

void UIFormDailyTask::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormDailyTask:]{}", content); }

void UIFormDailyTask::Deserialize(const engine::Fields& fields) {
  // An absent object gives null, so the handle stays empty; the users of these handles test them
  // first.
  auto rect = [&](const char* name) -> engine::RectTransform* {
    engine::GameObject* object = fields.ObjectRef(name);
    return object ? engine::RectTransform::Ensure(object) : nullptr;
  };
  btnClose = fields.ComponentRef<UI_EventExtend>("btnClose");
  btnPlay = fields.ComponentRef<UI_EventExtend>("btnPlay");
  dailyTaskBoard = fields.ComponentRef<MarrowGraphic_Extend>("dailyTaskBoard");
  title = rect("title");
  goal = rect("goal");
  cd = rect("cd");
  progress = rect("progress");
  text_1 = rect("text_1");
  gift = rect("gift");
  uIFormDailyTask = fields.ComponentRef<MainDailyTask>("uIFormDailyTask");
  dailyTask = rect("dailyTask");
  boardLocation = rect("boardLocation");
}

void UIFormDailyTask::ClearUIComponents() {
  btnClose.Reset();
  btnPlay.Reset();
  dailyTaskBoard.Reset();
  title.Reset();
  goal.Reset();
  cd.Reset();
  progress.Reset();
  text_1.Reset();
  gift.Reset();
  uIFormDailyTask.Reset();
  dailyTask.Reset();
  boardLocation.Reset();
}

void UIFormDailyTask::Init() {
  CollectData::TrackDailyTask("task_show");
  // Opened by the home page's start-up queue by name: the queue waits for this window.
  if (!home)
    if (auto* found = engine::GameObject::Find("UIFormMainMenu")) home = found->GetComponent<UIFormMainMenu>();
  if (dailyTaskBoard) {
    dailyTaskBoard->SetAnimation(0, "board_show", false);
    dailyTaskBoard->AddAnimation(0, "board_stand", true);
    engine::Transform* board = dailyTaskBoard->transform();
    // The resting height is taken before the slide starts, because CloseBoard brings the board
    // back to it. It is a local height, while the slide in aims at the position() of
    // boardLocation.
    py = board->localPosition().y;
    if (boardLocation)
      engine::Tweens::Move(board, engine::Axis::Y, boardLocation->transform()->position().y, kSlideInSeconds)
          ->SetEase(engine::Ease::InOutSine)
          .SetTarget(board);
  }
  // The delayed calls and click handlers hold a handle and test it, since the window may be gone
  // when they run.
  engine::Handle<UIFormDailyTask> self(this);
  engine::Tweens::DelayedCall(kSlotsDelay, [self] {
    if (!self) return;
    self->TieSlots();
    self->ShowHint();
    if (self->btnClose)
      self->btnClose->OnClick = [self](const engine::PointerEventData&) {
        if (self) self->CloseClick();
      };
    if (self->btnPlay)
      self->btnPlay->OnClick = [self](const engine::PointerEventData&) {
        if (self) self->PlayClick();
      };
    // The refresh starts only after the slots are tied, so its first tick comes about 1.03 seconds
    // after Init.
    self->StartRoutine(self->UpdateTime());
  })->SetTarget(this);
}

// Hangs each widget on its named slot so that it moves with the board's animation. Without the
// board nothing is tied, and a missing widget is skipped.
void UIFormDailyTask::TieSlots() {
  if (!dailyTaskBoard) return;
  auto tie = [this](engine::Component* widget, const char* slot) {
    if (widget) dailyTaskBoard->AddSlotObject(widget->gameObject(), slot);
  };
  tie(btnClose.Get(), "btn_close");
  tie(btnPlay.Get(), "btn_start");
  tie(title.Get(), "title");
  tie(goal.Get(), "goal");
  tie(cd.Get(), "cd");
  tie(progress.Get(), "progress");
  tie(text_1.Get(), "text_1");
  tie(gift.Get(), "gift");
}

void UIFormDailyTask::ShowHint() {
  DailyTaskSystem* model = DailyTaskSystem::GetInstance();
  if (model->GetHasShowGuideToday()) return;
  // The day is marked before the delay, so a window closed within that second still uses up
  // today's hint.
  model->SetHasShowGuideToday(true);
  engine::Handle<UIFormDailyTask> self(this);
  engine::Tweens::DelayedCall(kHintDelay, [self] {
    if (!self || !self->btnPlay) return;
    // The hand on the canvas: one skeleton unit is already 100 canvas units there.
    auto* hint = AssetManager::GetInstance().InstantiateRdModule<engine::SkeletonGraphic>("hint");
    if (!hint) return;
    hint->state()->SetAnimation(0, "stand", true);
    engine::Transform* t = hint->transform();
    t->SetParent(self->btnPlay->transform(), false);
    // Counted from the play button, which is the parent by now.
    t->SetLocalPosition({110, -15, 0});
    t->SetLocalScale({1, 1, 1});
  })->SetTarget(this);
}

// The loop has no exit of its own and waits before it refreshes. The handle is tested again on
// each round because the board object may go while the routine sleeps.
engine::Routine UIFormDailyTask::UpdateTime() {
  while (true) {
    co_await engine::Wait::Seconds(1);
    if (uIFormDailyTask) uIFormDailyTask->UpDateTime();
  }
}

void UIFormDailyTask::CloseBoard() {
  if (dailyTaskBoard) {
    dailyTaskBoard->SetAnimation(0, "board_close", false);
    engine::Transform* board = dailyTaskBoard->transform();
    // The slide in has the board as its target, so this stops it. Without it, a close within the
    // first half second would leave two tweens moving the same Y.
    engine::Tweens::Kill(board);
    engine::Tweens::Move(board, engine::Axis::Y, py, kSlideOutSeconds, engine::Space::Local)
        ->SetEase(engine::Ease::InOutSine)
        .SetTarget(board);
  }
  // The window goes once the board has slid away.
  engine::Tweens::DelayedCall(kSlideOutSeconds, [self = engine::Handle<UIFormDailyTask>(this)] {
    if (self) self->Close(true);
  })->SetTarget(this);
}

// Nothing here sets isTouchEnable back, so one window takes one click. A callback takes
// precedence; home is released only when there is none.
void UIFormDailyTask::CloseClick() {
  if (!isTouchEnable) return;
  isTouchEnable = false;
  CloseBoard();
  if (callback)
    callback(true);
  else if (home)
    home->SetRunning(false);
}

void UIFormDailyTask::PlayClick() {
  if (!isTouchEnable) return;
  isTouchEnable = false;
  CloseBoard();
  // A locked window starts no level: the callback gets false at once and home is left as it was.
  if (isLock) {
    if (callback) callback(false);
    return;
  }
  // Home is held from the click until after the level-start window has been asked for, and its
  // standby entry is dropped because the delayed call below opens that window itself.
  if (home) {
    home->SetRunning(true);
    home->MapFormVecRemoveByName(PopupFormNames::standby);
  }
  // Outlives the window, which is gone before the level-start window opens.
  engine::Tweens::DelayedCall(kStandbyDelay, [home = home, callback = callback] {
    // The lambda owns copies of home and callback and the tween has no target, so neither depends
    // on the window. The 0.55 second delay falls just after the 0.533 second slide out.
    if (callback) callback(false);
    UserManager* record = UserManager::GetInstance();
    // The top level is capped at the last existing one; without a user record level 1 is used.
    int level = std::min(record ? record->GetTopLevelId() : 1, LevelManager::MAX_LEVEL_COUNT);
    LevelEntry::OpenStandby(level);
    engine::Tweens::DelayedCall(0.1f, [home] {
      if (home) home->SetRunning(false);
    });
  });
}

}  // namespace qb
