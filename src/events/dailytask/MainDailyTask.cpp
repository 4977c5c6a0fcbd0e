/*
 * Replays the progress a level brought on the day's current task, pays what it completes and leads
 * on to the next task or the done side. Start copies the model's state, less the deltas not yet
 * shown, into fields that the drawing methods read. ShowIncreAni later takes the delta, grants
 * what it completes and only then animates. From there control passes through callbacks:
 * TaskMoveForward, TaskFull, FlyGift, GetReward and, after the last task, RevealBoxCard and
 * TurnToDoneSide. Steps that touch the board check a Handle first, so a destroyed board ends the
 * chain. InitData has to run before SetState, which draws from its results.
 */
#include "events/dailytask/MainDailyTask.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCardGet.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/dailytask/UIFormDailyTask.h"
#include "foundation/Tools.h"
#include "scene/AssetManager.h"
#include "scene/TextLabelExtend.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/reward/ItemGet.h"
#include "screens/reward/UIFormItemGet.h"
#include "services/ads/ADsLogic.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdk.h"
#include "services/seams/IUIFormItemGet.h"

namespace qb {

namespace {
using engine::Ease;
constexpr int kDailyQuestVideo = static_cast<int>(ADsLogic::RewardVideoId::eDailyTaskRefresh);

void PlaySound(const char* name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }

engine::CanvasGroup* GroupOf(engine::Component* c) { return c ? c->GetComponent<engine::CanvasGroup>() : nullptr; }

// A missing component or one without a CanvasGroup is skipped, so callers can pass optional layout
// parts unchecked.
void SetAlpha(engine::Component* c, float alpha) {
  if (engine::CanvasGroup* group = GroupOf(c)) group->SetAlpha(alpha);
}

// Scale steps one after another on a sequence: (scale, seconds) pairs, eased in and out.
void AppendScales(engine::Sequence& s, engine::Transform* t, std::initializer_list<std::pair<float, float>> steps) {
  for (auto [scale, seconds] : steps) s.Append(engine::Tweens::Scale(t, scale, seconds)->SetEase(Ease::InOutSine));
}

// Moves along local y by the steps (relative amounts, seconds), eased in and out.
void AppendMovesY(engine::Sequence& s, engine::RectTransform* rect, float fromY,
                  std::initializer_list<std::pair<float, float>> steps) {
  float y = fromY;
  for (auto [by, seconds] : steps) {
    // The tween takes an absolute target, so the relative steps are summed here. From 130 the
    // steps -135, 15 and -10 give targets of -5, 10 and 0.
    y += by;
    s.Append(engine::Tweens::MoveAnchored(rect, engine::Axis::Y, y, seconds)->SetEase(Ease::InOutSine));
  }
}

engine::Color Transparent(engine::Color c) {
  c.a = 0;
  return c;
}

// A panel drops into place from kMarkerRise above after delay (down 135, up 15, down 10),
// fading in 0.1 s after it starts when fadeIn; then done.
void DropIntoPlace(engine::RectTransform* panel, float delay, bool fadeIn, std::function<void()> done = nullptr) {
  // The rest height is read from where the panel stands at the call, so call this only while the
  // panel is at rest. Called in mid-flight, it would take that height as the place to land.
  float restY = panel->anchoredPosition().y;
  float top = restY + MainDailyTask::kMarkerRise;
  panel->SetAnchoredPosition({panel->anchoredPosition().x, top});
  auto drop = engine::Tweens::NewSequence();
  drop->AppendInterval(delay);
  // The steps must sum to minus kMarkerRise: -135 + 15 - 10 = -130. Otherwise the panel ends away
  // from its rest height, and the error adds up over repeated drops.
  AppendMovesY(*drop, panel, top, {{-135, 0.34f}, {15, 0.12f}, {-10, 0.12f}});
  engine::CanvasGroup* group = panel->GetComponent<engine::CanvasGroup>();
  if (fadeIn && group) {
    group->SetAlpha(0);
    drop->Insert(delay + 0.1f, engine::Tweens::Fade(group, 1, 0.25f));
  }
  // Appended after the moves, so it runs 0.58 s after the delay ends; the inserted fade is over by
  // then, at 0.35 s.
  if (done) drop->AppendCallback(std::move(done));
  drop->SetTarget(panel);
}

float AnchoredY(const engine::RectTransform& rect) { return rect.anchoredPosition().y; }
void SetAnchoredY(engine::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }
}  // namespace

void MainDailyTask::Deserialize(const engine::Fields& fields) {
  // A name without an object leaves the handle null, and the methods below test for that before
  // using the part.
  auto rect = [&](const char* name) -> engine::RectTransform* {
    engine::GameObject* object = fields.ObjectRef(name);
    return object ? engine::RectTransform::Ensure(object) : nullptr;
  };
  dailyTaskBoard = rect("dailyTaskBoard");
  iconTask = fields.ComponentRef<engine::Image>("iconTask");
  iconReward = fields.ComponentRef<engine::Image>("iconReward");
  taskTitle = fields.ComponentRef<engine::Text>("taskTitle");
  rewardNum = fields.ComponentRef<engine::Text>("rewardNum");
  progressNum = fields.ComponentRef<engine::Text>("progressNum");
  taskBar = fields.ComponentRef<engine::Slider>("taskBar");
  dailyTaskProgress = rect("dailyTaskProgress");
  std::vector<std::string> paths;
  if (fields.Read("taskImage", paths))
    for (const std::string& p : paths)
      if (engine::GameObject* o = fields.ObjectAt(p)) taskImage.emplace_back(o->GetComponent<engine::Image>());
  if (fields.Read("taskText", paths))
    for (const std::string& p : paths)
      if (engine::GameObject* o = fields.ObjectAt(p)) taskText.emplace_back(o->GetComponent<engine::Text>());
  std::string atlas = "Art/cards";
  fields.Read("atlas", atlas);
  std::vector<std::string> sprites;
  // Sprites keep the order of the names, because SetMarker picks them by fixed index: 0, 1 or 2.
  if (fields.Read("daysBj", sprites))
    for (const std::string& name : sprites) daysBj.push_back(engine::SpriteAtlas::Find(atlas, name));
  fields.Read("curDayFontSize", curDayFontSize);
  fields.Read("nextDayFontSize", nextDayFontSize);
  auto textMaterial = [&](const char* name) -> std::shared_ptr<engine::Material> {
    engine::Color colour;
    // Without a colour the material stays null, and SetMarker hands that null to the number's
    // text.
    if (!fields.Read(name, colour)) return nullptr;
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor(colour);
    return material;
  };
  curDayMaterial = textMaterial("curDayMaterial");
  nextDayMaterial = textMaterial("nextDayMaterial");
  cd_time = fields.ComponentRef<engine::Text>("cd_time");
  tb_cd2 = fields.ComponentRef<engine::Text>("tb_cd2");
  dailyTaskBoardLocked = rect("dailyTaskBoardLocked");
  daily_task_board_cd_ad2 = rect("daily_task_board_cd_ad2");
  daily_task_board_cd_ad = rect("daily_task_board_cd_ad");
  btn_ad = fields.ComponentRef<UI_EventExtend>("btn_ad");
  btn_ad_loading = fields.ObjectRef("btn_ad_loading");
  icon_gift = rect("icon_gift");
  flyGiftLocation = rect("flyGiftLocation");
}

DailyTaskSystem& MainDailyTask::Model() const { return *DailyTaskSystem::GetInstance(); }

const std::vector<std::pair<int32_t, int32_t>>& MainDailyTask::Chain() const { return Model().GetTodayTasks(); }

void MainDailyTask::Start() {
  // Remembered before any flight, because FlyGift moves this very icon away. PopIn and
  // OnRewardAdWatched put it back here.
  if (iconReward) iconRewardPosition = iconReward->transform()->localPosition();
  InitData();
  SetState(!unlock);
}

void MainDailyTask::InitData() {
  DailyTaskSystem& model = Model();
  UserManager* record = UserManager::GetInstance();
  topLvl = record ? record->GetTopLevelId() : 1;
  openLevel = DailyTaskSystem::GetOpenLevel();
  // True means the board is still locked, or that its opening has not been played yet. With
  // openLevel 8, level 7 is locked; level 8 is too until PlayUnlock has stored 8 through
  // SetUnlockPro; level 9 is open whatever is stored.
  unlock = topLvl < openLevel || (topLvl == openLevel && model.GetUnlockPro() < openLevel);
  // The deltas are taken off so the board first shows the state before the level, which
  // ShowIncreAni then animates forward. A stored 5 with a delta of 2 starts the bar at 3.
  taskProgress = model.GetTaskProgess() - model.GetTaskProgressDelta();
  roundProgress = model.GetRoundProgress() - model.GetRoundProgressDelta();
  tasks = model.GetDailyTasks();
  // A stored progress smaller than the delta, such as 1 with a delta of 3, gives -2. That cannot
  // be drawn, so the progress kept for the previous round is used.
  if (taskProgress < 0) taskProgress = model.GetPreRoundTaskProgress();
}

void MainDailyTask::SetState(bool open) {
  SetActive(dailyTaskProgress.Get(), open);
  SetActive(dailyTaskBoard.Get(), open);
  if (UI_EventExtend* click = dailyTaskBoard ? dailyTaskBoard->GetComponent<UI_EventExtend>() : nullptr) {
    // Set even while the board is locked, because Unlock later shows the board without coming
    // through here.
    click->OnClick = [self = engine::Handle<MainDailyTask>(this)](const engine::PointerEventData&) {
      if (!self || !self->isTouchEnable) return;
      CollectData::TrackDailyTask("task_click");
      self->PopDailyTaskDetail(nullptr, false);
    };
  }
  SetActive(dailyTaskBoardLocked.Get(), !open);
  if (!open) return;
  InitUiExceptCountDown(false);
  // Runs after InitUiExceptCountDown, which sets isFinishTask and so decides which label gets the
  // time.
  UpDateTime();
}

void MainDailyTask::InitUiExceptCountDown(bool isRunAction) {
  // A round outside the chain means there is no task to show: round 7 of a seven-task chain, or
  // round 0 of an empty one. The board and markers then give way to the countdown and the video
  // button.
  if (roundProgress < 0 || roundProgress >= static_cast<int32_t>(Chain().size())) {
    isFinishTask = true;
    SetActive(dailyTaskBoard.Get(), false);
    SetTaskBoardCd(true);
    SetActive(dailyTaskProgress.Get(), false);
    return;
  }
  isFinishTask = false;
  SetActive(dailyTaskBoard.Get(), true);
  SetTaskBoardCd(false);
  SetActive(dailyTaskProgress.Get(), true);
  if (isRunAction) PopIn();
  SetData();
}

void MainDailyTask::PopIn() {
  if (!dailyTaskBoard) return;
  engine::Transform* board = dailyTaskBoard->transform();
  // Stops tweens still targeting the board, such as an earlier pop or the turn to the done side,
  // so they do not compete for the same transform.
  engine::Tweens::Kill(board);
  auto pop = engine::Tweens::NewSequence();
  pop->Append(engine::Tweens::Scale(board, 0.9f, 0.3f)->SetEase(Ease::InOutSine));
  pop->AppendCallback([] { PlaySound("sounds/gameplay/dailytask_board_show"); });
  AppendScales(*pop, board, {{1.1f, 0.1f}, {0.95f, 0.1f}, {1, 0.1f}});
  pop->SetTarget(board);
  // Alpha drops to zero while the colour is kept, so the new task's parts are unseen until their
  // own fades begin.
  for (engine::Graphic* g : {static_cast<engine::Graphic*>(taskTitle.Get()), static_cast<engine::Graphic*>(iconTask.Get()),
                             static_cast<engine::Graphic*>(iconReward.Get()), static_cast<engine::Graphic*>(rewardNum.Get())})
    if (g) g->SetColor(Transparent(g->color()));
  if (taskTitle) engine::Tweens::Fade(taskTitle.Get(), 1, 0.55f)->SetEase(Ease::InOutSine);
  if (iconReward) {
    // After a paid task the icon is inactive and stands at the end of its flight, so both its
    // place and its active state have to be restored.
    iconReward->transform()->SetLocalPosition(iconRewardPosition);
    iconReward->gameObject()->SetActive(true);
  }
  // An icon (and the count beside it) fades in and pops after a delay.
  auto popIcon = [](engine::Graphic* icon, engine::Graphic* beside, float delay) {
    if (!icon) return;
    engine::Transform* t = icon->transform();
    t->SetLocalScale({0, 0, 0});
    auto s = engine::Tweens::NewSequence();
    s->AppendInterval(delay);
    s->Append(engine::Tweens::Fade(icon, 1, 0.1f)->SetEase(Ease::InOutSine));
    if (beside) s->Join(engine::Tweens::Fade(beside, 1, 0.1f)->SetEase(Ease::InOutSine));
    AppendScales(*s, t, {{1.1f, 0.3f}, {0.95f, 0.1f}, {1, 0.1f}});
    s->SetTarget(t);
  };
  // The task icon starts during the board's bounce, which ends at 0.6 s. The reward follows at 0.9
  // s and settles at 1.5 s.
  popIcon(iconTask.Get(), nullptr, 0.5f);
  popIcon(iconReward.Get(), rewardNum.Get(), 0.9f);
}

void MainDailyTask::SetData() {
  const auto& chain = Chain();
  if (roundProgress < 0 || roundProgress >= static_cast<int32_t>(chain.size())) return;
  // A chain entry pairs an index into tasks with the count to reach, while the reward is picked by
  // the place in the chain. With roundProgress 2 and an entry of {4, 10}, the row is tasks[4], the
  // reward is its task_reward[2] and the bar runs to 10.
  auto [kind, target] = chain[static_cast<size_t>(roundProgress)];
  if (kind >= 0 && static_cast<size_t>(kind) < tasks.size()) {
    const RDDailyTaskData::DailyTask& row = tasks[static_cast<size_t>(kind)];
    if (iconTask) {
      if (auto sprite = row.task_icon.Get()) iconTask->SetSprite(sprite);
      iconTask->SetNativeSize();
    }
    if (taskTitle) TextLabelExtend::SetTextEx(taskTitle.Get(), row.task_describe);
    if (static_cast<size_t>(roundProgress) < row.task_reward.size()) {
      const auto& reward = row.task_reward[static_cast<size_t>(roundProgress)];
      if (iconReward) {
        if (auto sprite = ItemGet::IconOf(reward.reward_id)) iconReward->SetSprite(sprite);
        iconReward->SetNativeSize();
      }
      if (rewardNum) rewardNum->SetText(RewardCountText(reward.reward_num));
    }
  }
  // FlyGift hides the count when the reward takes off, so it is switched on again for the next
  // task.
  SetActive(rewardNum.Get(), true);
  maxProgressValue = target;
  // GrantPending and TaskMoveForward both start from this value, so what is paid and what is
  // animated agree on whether the task is finished.
  curProgressValue = taskProgress;
  ShowProgress(taskProgress);
  if (taskBar && target > 0) taskBar->SetValue(static_cast<float>(taskProgress) / static_cast<float>(target));
  for (int i = 0; i < kMarkers; ++i)
    SetMarker(i, i == roundProgress ? eCurrentTask : i < roundProgress ? eFinishTask : eUnfinishTask);
}

void MainDailyTask::ShowProgress(int32_t shown) {
  // The count is capped at the goal, so a progress of 7 towards 5 reads 5/5.
  if (progressNum) progressNum->SetText(std::to_string(std::min(shown, maxProgressValue)) + "/" + std::to_string(maxProgressValue));
}

void MainDailyTask::SetMarker(int index, State state) {
  auto at = static_cast<size_t>(index);
  // The marker backgrounds are listed finished, current, upcoming.
  size_t look = state == eFinishTask ? 0 : state == eCurrentTask ? 1 : 2;
  // Markers past the end of either list are skipped, so a layout with fewer than kMarkers entries
  // still works.
  if (at < taskImage.size() && taskImage[at] && look < daysBj.size()) taskImage[at]->SetSprite(daysBj[look]);
  if (at >= taskText.size() || !taskText[at]) return;
  engine::Text* number = taskText[at].Get();
  // A finished marker shows its background alone. The number is switched back on here when a new
  // chain makes the marker current or upcoming again.
  number->gameObject()->SetActive(state != eFinishTask);
  if (state == eFinishTask) return;
  bool current = state == eCurrentTask;
  number->SetFontSize(current ? curDayFontSize : nextDayFontSize);
  number->SetMaterial(current ? curDayMaterial : nextDayMaterial);
}

std::string MainDailyTask::RewardCountText(int32_t count) { return count >= 2 ? "x" + std::to_string(count) : ""; }

void MainDailyTask::UpDateTime() {
  engine::Text* label = isFinishTask ? tb_cd2.Get() : cd_time.Get();
  if (label) label->SetText(Tools::FormatTime(DailyTaskSystem::GetCountDown()));
}

void MainDailyTask::SetTaskBoardCd(bool isActive) {
  SetActive(daily_task_board_cd_ad2.Get(), isActive);
  SetActive(daily_task_board_cd_ad.Get(), isActive);
  if (!isActive) return;
  bool ready = VantSdk::Instance().HasRewardAd();
  SetActive(btn_ad_loading, !ready);
  SetActive(btn_ad.Get(), ready);
  // Reported once in the life of this component, although this method runs again after polling and
  // on later done sides.
  if (isAllShow) {
    isAllShow = false;
    CollectData::TrackRewardVideo(CollectData::VideoState::eVideoShow, kDailyQuestVideo);
  }
  if (!ready) {
    // The running check keeps a single poll going, however often the done side is set up while no
    // video is ready.
    if (!updateBtn.IsRunning()) updateBtn = StartRoutine(PollRewardAd());
    CollectData::TrackRewardVideo(CollectData::VideoState::eUpLoading, kDailyQuestVideo);
    return;
  }
  if (!btn_ad) return;
  // The button's event is registered once, since this method can run many times for the same
  // button.
  if (!adSubscribed_) {
    adSubscribed_ = true;
    if (UI_Manager* manager = UI_Manager::Existing())
      manager->RegisterRefreshEvent(btn_ad->gameObject(), [this](const std::string&) { OnRewardAdWatched(); },
                                    UI_Base_EventName::RefreshDailyTaskAd);
  }
  CollectData::TrackRewardAd("daily_quest", "show");
  CollectData::TrackRewardVideo(CollectData::VideoState::eBtnShow, kDailyQuestVideo);
  btn_ad->OnClick = [self = engine::Handle<MainDailyTask>(this)](const engine::PointerEventData&) {
    if (!self || !self->isTouchEnable) return;
    CollectData::TrackRewardAd("daily_quest", "click");
    CollectData::TrackRewardVideo(CollectData::VideoState::eClick, kDailyQuestVideo);
    // The tap only asks for the video. The new chain is drawn when the refresh event calls
    // OnRewardAdWatched.
    if (ADsLogic* ads = ADsLogic::GetInstance()) ads->ShowRewardADWithLoading(kDailyQuestVideo, true);
  };
}

engine::Routine MainDailyTask::PollRewardAd() {
  while (true) {
    co_await engine::Wait::Seconds(kAdPollSeconds);
    if (VantSdk::Instance().HasRewardAd()) {
      // Goes back through the full setup, which swaps the loading mark for the button and gives it
      // its click handler.
      SetTaskBoardCd(true);
      co_return;
    }
  }
}

void MainDailyTask::OnRewardAdWatched() {
  // The model is refreshed first, so that InitData reads the new chain and SetState draws it. The
  // lines after that undo what TurnToDoneSide and FlyGift left behind: rotation, raised markers,
  // hidden icons and zero alpha.
  Model().CheckDailyTaskRefresh(topLvl, true);
  InitData();
  SetState(!unlock);
  if (dailyTaskBoard) dailyTaskBoard->transform()->SetLocalEulerAngles({0, 0, 0});
  if (dailyTaskProgress) {
    // Back down from where the done side raised it; once, so a second refresh leaves it be.
    SetAnchoredY(*dailyTaskProgress, AnchoredY(*dailyTaskProgress) + static_cast<float>(dailyTaskProgressMoveY));
    // After a turn to the done side the offset is -130, which cancels the rise. It is 0 when the
    // board was already done at Start, and the markers then stay where they are.
    dailyTaskProgressMoveY = 0;
  }
  if (iconReward) {
    iconReward->transform()->SetLocalPosition(iconRewardPosition);
    iconReward->gameObject()->SetActive(true);
  }
  SetActive(icon_gift.Get(), true);
  SetAlpha(dailyTaskBoard.Get(), 1);
  SetAlpha(dailyTaskProgress.Get(), 1);
}

void MainDailyTask::ShowIncreAni(std::function<void(bool)> callback, float dt) {
  if (unlock) {
    PlayUnlock(std::move(callback));
    return;
  }
  engine::Tweens::DelayedCall(dt, [self = engine::Handle<MainDailyTask>(this), callback = std::move(callback)] {
    if (!self) return;
    // Read into a local before GrantPending, which resets the model's delta; the animation still
    // needs the amount.
    int32_t delta = self->Model().GetTaskProgressDelta();
    self->GrantPending(delta);
    self->TaskMoveForward(delta, callback);
  })->SetTarget(this);
}

void MainDailyTask::GrantPending(int32_t delta) {
  DailyTaskSystem& model = Model();
  pendingTaskReward_.clear();
  pendingBox_.clear();
  // Only a task on show can be finished (an empty chain pays nothing).
  bool completes = delta > 0 && maxProgressValue > 0 && curProgressValue + delta >= maxProgressValue;
  // With 3 of 5 shown, a delta of 1 gives 4 and only resets the delta, while a delta of 2 reaches
  // 5 and goes on to the payout.
  if (!completes) {
    model.ResetProgressDelta(true);
    return;
  }
  // What the finished task (and the box after the last one) pays is the player's from the save
  // that marks the progress shown: the windows that follow only show it.
  pendingTaskReward_ = model.GetTaskReward(roundProgress);
  // TaskFull has not advanced roundProgress yet, so the last task is the one whose next index
  // reaches the chain's size: 6 + 1 in a chain of seven.
  if (roundProgress + 1 >= static_cast<int32_t>(Chain().size())) pendingBox_ = GetGiftBoxReward();
  model.SetCurTaskTopLv(topLvl);
  model.ResetProgressDelta(false);
  ItemPairs all = pendingTaskReward_;
  all.insert(all.end(), pendingBox_.begin(), pendingBox_.end());
  IUIFormItemGet::GrantItems(all, IUIFormItemGet::CoinsSource::eDailyTask);
  // With nothing to grant, the save is requested here, so that the cleared delta is still stored.
  if (all.empty()) model.SaveData();
}

ItemPairs MainDailyTask::GetGiftBoxReward() { return Model().GetGiftBoxReward(topLvl); }

void MainDailyTask::TaskMoveForward(int32_t delta, std::function<void(bool)> cb) {
  // The second test also guards the divisions below when no task is on show.
  if (delta == 0 || maxProgressValue <= 0) {
    if (cb) cb(false);
    return;
  }
  int32_t cur = curProgressValue, max = maxProgressValue;
  ShowProgress(cur);
  float from = static_cast<float>(cur) / static_cast<float>(max);
  // Capped at the goal, so a delta that overshoots fills the bar exactly: 4 + 3 of 5 gives 1, not
  // 1.4.
  float to = static_cast<float>(std::min(cur + delta, max)) / static_cast<float>(max);
  if (taskBar) taskBar->SetValue(from);
  engine::Handle<MainDailyTask> self(this);
  // Shared by the tween's getter and setter, which outlive this call. Going from 1 to 2 of 3
  // covers 0.333 of the bar, about 16.7 steps of 0.02, which rounds to 17 steps or 0.34 s.
  auto value = std::make_shared<float>(from);
  // A whole bar takes a second.
  float seconds = std::round((to - from) / 0.02f) * 0.02f;
  engine::Tweens::To([value] { return *value; },
                     [self, value, to, max](float v) {
                       *value = v;
                       if (!self) return;
                       if (self->taskBar) self->taskBar->SetValue(v);
                       // The cast drops the fraction, so a count appears once the bar has reached
                       // it.
                       self->ShowProgress(static_cast<int32_t>(std::min(v, to) * static_cast<float>(max)));
                     },
                     to, seconds)
      ->SetTarget(this)
      .OnComplete([self, cur, delta, max, cb] {
        if (!self) return;
        // Writes the exact count at the end, because truncating a float product can leave the text
        // one short.
        self->ShowProgress(std::min(cur + delta, max));
        if (cur + delta >= max)
          self->TaskFull(cb);
        else if (cb)
          cb(false);
      });
}

void MainDailyTask::TaskFull(std::function<void(bool)> cb) {
  CollectData::TrackDailyTask("finish_task" + std::to_string(roundProgress + 1));
  // The next task starts from an empty bar; nothing left over from this one is carried into the
  // display. The tracked number above uses the old index plus one, so it has to come before the
  // increment.
  taskProgress = 0;
  roundProgress += 1;
  bool last = roundProgress >= static_cast<int32_t>(Chain().size());
  PlaySound("sounds/gameplay/mission_complete");
  engine::Handle<MainDailyTask> self(this);
  // Both pending lists were filled and granted by GrantPending. The flights and windows only
  // present them, so breaking off here loses no reward.
  FlyGift(pendingTaskReward_, false, [self, last, cb] {
    if (!self) return;
    if (last) {
      // The box flies only after the task's own reward window has closed, and the callback waits
      // until the done side has settled.
      self->FlyGift(self->pendingBox_, true, [cb] {
        if (cb) cb(false);
      });
      return;
    }
    self->InitUiExceptCountDown(true);
    // The wait matches the length of the board's bounce in PopIn. This is the one path that
    // reports true, meaning that another task has come up.
    engine::Tweens::DelayedCall(0.6f, [cb] {
      if (cb) cb(true);
    })->SetTarget(self.Get());
  });
}

std::vector<engine::Vec3> MainDailyTask::FlightPath(engine::Vec3 p0, engine::Vec3 pT, float unit) {
  // Control points of a cubic curve that first lifts and then dips below the start. From (0, 0) to
  // (12, 0) with a unit of 1 they are (1.5, 1.2) and (10, -1.8). Both heights are measured from
  // the start, not from the target.
  engine::Vec3 p1{p0.x + (pT.x - p0.x) * 0.125f, p0.y + 1.2f * unit, 0};
  engine::Vec3 p2{p0.x + (pT.x - p0.x) / 1.2f, p0.y - 1.8f * unit, 0};
  std::vector<engine::Vec3> points;
  points.reserve(kPathPoints);
  auto lerp = [](engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; };
  for (int i = 0; i < kPathPoints - 1; ++i) {
    // The parameter runs from 0 to 0.98 over 99 points, and repeated interpolation between the
    // four points gives the place on the curve.
    float t = static_cast<float>(i) / kPathPoints;
    engine::Vec3 a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, pT, t);
    points.push_back(lerp(lerp(a, b, t), lerp(b, c, t), t));
  }
  // The target itself is the hundredth point, so the flight ends exactly there without rounding
  // error.
  points.push_back(pT);
  return points;
}

void MainDailyTask::FlyGift(ItemPairs list, bool isBox, std::function<void()> done) {
  engine::Transform* moving = nullptr;
  if (!isBox) {
    // The board's own icon makes the flight, not a copy, which is why it is hidden on arrival and
    // restored later.
    moving = iconReward ? iconReward->transform() : nullptr;
    SetActive(rewardNum.Get(), false);
  } else {
    SetActive(icon_gift.Get(), false);
    auto* box = AssetManager::GetInstance().InstantiateRdModule<engine::SkeletonGraphic>("gift_box_ui");
    if (box) {
      box->SetInitialSkinName("green");
      box->Initialize(box->skeletonData());
      box->state()->SetAnimation(0, "show", false);
      moving = box->transform();
      // The box is put beside the board in the hierarchy, so the board's scale and rotation do not
      // affect it. Its world position is set after the parent, so it starts exactly where the gift
      // icon was.
      moving->SetParent(dailyTaskBoard ? dailyTaskBoard->transform()->parent() : transform(), false);
      moving->SetLocalScale({1, 1, 1});
      if (icon_gift) moving->SetPosition(icon_gift->transform()->position());
    }
  }
  engine::Handle<MainDailyTask> self(this);
  auto arrive = [self, list = std::move(list), isBox, done = std::move(done), moving = engine::Handle<engine::Transform>(moving)] {
    if (!self) return;
    if (moving) {
      // The box was created for this flight and is destroyed; the reward icon belongs to the
      // layout and is only switched off.
      if (isBox)
        engine::Destroy(moving->gameObject());
      else
        moving->gameObject()->SetActive(false);
    }
    self->GetReward(list, isBox, done);
  };
  // Without something to move or a place to fly to, the arrival runs at once, so a gap in the
  // layout does not stall the reward chain.
  if (!moving || !flyGiftLocation) {
    arrive();
    return;
  }
  // Scales the curve's bends with the canvas: at a world scale of 0.01 the unit is 1. The absolute
  // value keeps a mirrored parent from turning the curve over.
  float unit = 100 * std::fabs(transform()->lossyScale().y);
  engine::Tweens::Path(moving, FlightPath(moving->position(), flyGiftLocation->transform()->position(), unit), kFlightSeconds)
      ->SetEase(Ease::InSine)
      .SetTarget(this)
      .OnComplete(arrive);
}

void MainDailyTask::GetReward(const ItemPairs& list, bool isBox, std::function<void()> after) {
  engine::Handle<MainDailyTask> self(this);
  // Runs when the window is destroyed, or straight away when none opens. A task goes right on to
  // after, while a box goes through the card and the turn first.
  auto next = [self, isBox, after = std::move(after)] {
    if (!self) return;
    if (!isBox) {
      if (after) after();
      return;
    }
    self->RevealBoxCard([self, after] {
      if (self) self->TurnToDoneSide(after);
    });
  };
  UI_Manager* manager = UI_Manager::Existing();
  // An empty list opens no window, so the player does not have to close an empty one.
  UIFormItemGet* window = manager && !list.empty() ? UI_ManagerEx::PopUpForm<UIFormItemGet>(manager) : nullptr;
  if (!window) {
    next();
    return;
  }
  window->InitWithItem(list, IUIFormItemGet::CoinsSource::eDailyTask, true, false, -1, true);
  window->OnDestroyCallBack = next;
}

void MainDailyTask::RevealBoxCard(std::function<void()> then) {
  std::optional<NewCardData> card;
  // Below the collection's opening level the card stays empty, and Open is still called so that it
  // can carry on with then.
  if (topLvl >= CardSystem::kOpenLevel) card = CardSystem::GetInstance()->GetRangeCardId(CardType::eSilver);
  UIFormCardGet::Open(card, CardSourceType::eDailyTask, std::move(then));
}

void MainDailyTask::TurnToDoneSide(std::function<void()> done) {
  if (dailyTaskBoard) {
    engine::Transform* board = dailyTaskBoard->transform();
    // The turn lasts from 0.5 s to 1.1 s, and the fade is over at 0.95 s, so the back of the board
    // is not left showing.
    engine::Tweens::Rotate(board, {180, 0, 0}, 0.6f, engine::RotateMode::Beyond360, engine::Space::Local)->SetEase(Ease::InOutSine).SetDelay(0.5f).SetTarget(board);
    if (engine::CanvasGroup* group = GroupOf(dailyTaskBoard.Get()))
      engine::Tweens::Fade(group, 0, 0.3f)->SetDelay(0.65f).SetTarget(board);
  }
  if (dailyTaskProgress) {
    engine::RectTransform* markers = dailyTaskProgress.Get();
    auto rise = engine::Tweens::NewSequence();
    // The steps sum to 130, the reverse of DropIntoPlace. The offset stored below lets
    // OnRewardAdWatched bring the panel down again.
    AppendMovesY(*rise, markers, AnchoredY(*markers), {{10, 0.12f}, {-15, 0.12f}, {135, 0.34f}});
    rise->SetTarget(markers);
    dailyTaskProgressMoveY = -static_cast<int32_t>(kMarkerRise);
    if (engine::CanvasGroup* group = GroupOf(markers))
      engine::Tweens::Fade(group, 0, 0.15f)->SetEase(Ease::InOutSine).SetDelay(0.25f).SetTarget(markers);
  }
  engine::Handle<MainDailyTask> self(this);
  if (daily_task_board_cd_ad) {
    engine::Transform* refresh = daily_task_board_cd_ad->transform();
    SetAlpha(daily_task_board_cd_ad.Get(), 0);
    // Starts upside down and invisible, then turns on to 360 degrees in step with the board, so
    // the two look like sides of one card.
    refresh->SetLocalEulerAngles({180, 0, 0});
    auto turn = engine::Tweens::NewSequence();
    turn->AppendInterval(0.5f);
    turn->Append(engine::Tweens::Rotate(refresh, {360, 0, 0}, 0.6f, engine::RotateMode::Beyond360, engine::Space::Local)->SetEase(Ease::InOutSine));
    // At 0.8 s the turn is half done, 0.5 + 0.6 / 2, and the card stands edge-on. The panels are
    // switched on at that moment, so the change of side is hidden.
    turn->InsertCallback(0.8f, [self] {
      if (!self) return;
      // Set before UpDateTime, which otherwise would still write the time to the task side's
      // label.
      self->isFinishTask = true;
      self->SetTaskBoardCd(true);
      self->UpDateTime();
      if (engine::CanvasGroup* group = GroupOf(self->daily_task_board_cd_ad.Get())) engine::Tweens::Fade(group, 1, 0.15f);
    });
    turn->SetTarget(refresh);
  }
  if (!daily_task_board_cd_ad2) {
    if (done) done();
    return;
  }
  daily_task_board_cd_ad2->transform()->SetLocalScale({1, 1, 1});
  // Starts as the board's fade ends at 0.95 s and settles at 1.53 s, when done runs.
  DropIntoPlace(daily_task_board_cd_ad2.Get(), 0.95f, true, std::move(done));
}

void MainDailyTask::PlayUnlock(std::function<void(bool)> callback) {
  // Stored before the animation, so the next InitData finds the board open even if the player
  // leaves halfway through.
  if (topLvl >= openLevel) Model().SetUnlockPro(topLvl);
  // Only the opening level itself plays the reveal. Below it the callback runs at once and the
  // locked face stays.
  if (topLvl != openLevel) {
    if (callback) callback(false);
    return;
  }
  engine::Handle<MainDailyTask> self(this);
  PopDailyTaskDetail([self, callback] {
    if (!self) return;
    engine::Image* face = self->dailyTaskBoardLocked ? self->dailyTaskBoardLocked->GetComponent<engine::Image>() : nullptr;
    std::shared_ptr<engine::Material> material = face ? face->material() : nullptr;
    // The live board is set up while the locked face is still on, so there is something to reveal
    // as the face dissolves.
    self->Unlock();
    auto finish = [self, material, callback] {
      if (!self) return;
      SetActive(self->dailyTaskBoardLocked.Get(), false);
      // The markers settle 1.2 + 0.58 = 1.78 s after Unlock. With a dissolve of 1.5 s this call
      // comes at about 2.08 s, so the callback runs once they are at rest. The dissolve and the
      // label alphas are reset now that the face is hidden, leaving it whole for a later showing.
      engine::Tweens::DelayedCall(0.58f, [self, material, callback] {
        if (material) material->SetFloat(engine::Dissolve::kProperty, 1);
        if (self && self->dailyTaskBoardLocked)
          for (auto* label : self->dailyTaskBoardLocked->gameObject()->GetComponentsInChildren<engine::CanvasGroup>(true))
            label->SetAlpha(1);
        if (callback) callback(false);
      });
    };
    // Without a material there is nothing to dissolve, so the face is hidden at once.
    if (!material) {
      finish();
      return;
    }
    material->SetFloat(engine::Dissolve::kProperty, 1);
    // The face's lock and words go with it.
    for (engine::CanvasGroup* label : self->dailyTaskBoardLocked->gameObject()->GetComponentsInChildren<engine::CanvasGroup>())
      engine::Tweens::Fade(label, 0, 1.5f)->SetEase(Ease::InOutSine).SetTarget(self.Get());
    engine::Tweens::MaterialFloat(material, std::string(engine::Dissolve::kProperty), 0, 1.5f)
        ->SetEase(Ease::InOutSine)
        .SetTarget(self.Get())
        .OnComplete(finish);
  }, true);
  PlaySound("sounds/gameplay/mission_open");
}

void MainDailyTask::Unlock() {
  unlock = false;
  // Cleared before UpDateTime, so the time goes to the task side's label.
  isFinishTask = false;
  UpDateTime();
  SetActive(dailyTaskBoard.Get(), true);
  SetData();
  if (!dailyTaskProgress) return;
  dailyTaskProgress->gameObject()->SetActive(true);
  DropIntoPlace(dailyTaskProgress.Get(), 1.2f, false);
}

void MainDailyTask::PopDailyTaskDetail(std::function<void()> callback, bool isLock) {
  UI_Manager* manager = UI_Manager::Existing();
  UIFormDailyTask* window = manager ? UI_ManagerEx::PopUpForm<UIFormDailyTask>(manager) : nullptr;
  // If no window opens, the board stays visible and tappable, and the callback runs at once so
  // that PlayUnlock can still go on.
  if (!window) {
    if (callback) callback();
    return;
  }
  // The board is hidden and its taps are ignored while the window is open; OnDetailClosed reverses
  // both after a short delay.
  gameObject()->SetActive(false);
  isTouchEnable = false;
  window->home = gameObject()->GetComponentInParent<UIFormMainMenu>();
  engine::Handle<MainDailyTask> self(this);
  window->SetCloseCallback(isLock, [self, isLock, callback](bool) {
    if (self) self->OnDetailClosed(isLock, callback);
  });
}

void MainDailyTask::OnDetailClosed(bool isLock, const std::function<void()>& callback) {
  engine::Handle<MainDailyTask> self(this);
  auto reopen = [self, callback] {
    if (!self) return;
    self->gameObject()->SetActive(true);
    self->isTouchEnable = true;
    if (callback) callback();
  };
  if (isLock) {
    // On the unlocking path the board comes back without an entrance, because the callback starts
    // the dissolve as soon as the object is active.
    engine::Tweens::DelayedCall(0.55f, reopen);
    return;
  }
  if (dailyTaskBoard) {
    engine::Transform* board = dailyTaskBoard->transform();
    // Made invisible and small while the object is still inactive, so it does not flash at full
    // size when reopen switches it on.
    SetAlpha(dailyTaskBoard.Get(), 0);
    board->SetLocalScale({0.3f, 0.3f, 0.3f});
    auto back = engine::Tweens::NewSequence();
    back->AppendInterval(0.6f);
    if (engine::CanvasGroup* group = GroupOf(dailyTaskBoard.Get())) back->Append(engine::Tweens::Fade(group, 1, 0.1f));
    // Inserted at 0.6 s to run alongside the fade, even when there is no CanvasGroup to fade. The
    // settling scales follow from 1 s to 1.3 s.
    back->Insert(0.6f, engine::Tweens::Scale(board, 1.14f, 0.4f)->SetEase(Ease::InOutSine));
    AppendScales(*back, board, {{0.94f, 0.15f}, {1.04f, 0.1f}, {1, 0.05f}});
    back->SetTarget(board);
  }
  if (dailyTaskProgress) {
    dailyTaskProgress->transform()->SetLocalScale({1, 1, 1});
    DropIntoPlace(dailyTaskProgress.Get(), 1, true);
  }
  // Matches the interval at the head of the board's sequence, so the object becomes active just as
  // its parts begin to appear.
  engine::Tweens::DelayedCall(0.6f, reopen);
}

}  // namespace qb
