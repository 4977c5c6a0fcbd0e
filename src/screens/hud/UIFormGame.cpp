/*
 * Passes the level controller's calls on to the boards, booster bar, banners and skip button.
 * InitWith comes first, because it stores the level type by which the score, title and clearing
 * calls choose between the normal board and the challenge board. Pieces of the layout may be
 * missing: a call to one is then skipped or gives a default value. The banners and the play-on
 * count run their callback at once in that case, so a caller waiting on it goes on. Marks are
 * handed out as world points, laid out afresh when asked.
 */
#include "screens/hud/UIFormGame.h"

#include "corelib/sound/SoundManager.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/hud/Btn_battleui_bomb.h"
#include "screens/hud/Btn_battleui_rocket.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/hud/Item_di.h"
#include "screens/hud/New_elements.h"
#include "screens/hud/Pop_all_bubbles.h"
#include "screens/hud/Score_bar_all.h"
#include "screens/hud/Slider_challenge.h"
#include "screens/hud/Teach_action.h"
#include "screens/hud/Up_board.h"
#include "screens/hud/Up_board_challenge.h"
#include "services/ads/ADsLogic.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"

namespace qb {

void UIFormGame::Deserialize(const engine::Fields& fields) {
  up_board = fields.ComponentRef<Up_board>("up_board");
  item_di = fields.ComponentRef<Item_di>("item_di");
  btn_skip = fields.ComponentRef<engine::Button>("btn_skip");
  btn_gold = fields.ComponentRef<engine::Button>("btn_gold");
  pop_all_bubbles = fields.ComponentRef<Pop_all_bubbles>("pop_all_bubbles");
  up_board_challenge = fields.ComponentRef<Up_board_challenge>("up_board_challenge");
  new_elements = fields.ComponentRef<New_elements>("new_elements");
}

void UIFormGame::Awake() {
  auto* canvas = GetComponent<engine::Canvas>();
  engine::Camera* camera = engine::Camera::main();
  // A canvas that already has a camera keeps its own setup.
  if (!canvas || canvas->worldCamera() || !camera) return;
  canvas->SetWorldCamera(camera);
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->Refresh();
}

void UIFormGame::Start() {
  UI_WindowBase::Start();
  if (UI_Manager* windows = UI_Manager::GetInstance()) windows->AddWindowByLayerName(kLayer, gameObject());
}

void UIFormGame::ClearUIComponents() {
  // Once these are empty, the forwarding methods below take their missing-piece branches.
  up_board.Reset();
  item_di.Reset();
  btn_skip.Reset();
  btn_gold.Reset();
  pop_all_bubbles.Reset();
  up_board_challenge.Reset();
  new_elements.Reset();
}

void UIFormGame::InitWith(IHudLevel* level, LevelType levelType, const LevelMeta& levelMeta) {
  // Laid over the screen now: the play layer reads the marks right after.
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->Refresh();
  // The type has to be stored before IsChallenge is asked below; otherwise the previous level's
  // type would choose the board.
  controlor = level;
  type = levelType;
  if (IsChallenge()) {
    if (up_board_challenge) up_board_challenge->InitWith(levelMeta);
  } else if (up_board) {
    up_board->gameObject()->SetActive(true);
    // The score bar needs the level to show its flying stars; without one the stars light with no
    // flight.
    if (up_board->score_bar_all) up_board->score_bar_all->SetLevel(level);
    up_board->InitWith(GameData::currentLevelId, levelMeta);
  }
  if (item_di) item_di->InitWith(level);
  if (SoundManager* sound = SoundManager::Existing()) sound->PlayMusicFromResources(kMusic, true);
  if (ADsLogic* ads = ADsLogic::Existing()) ads->ShowBanner(kBannerPosition);
}

void UIFormGame::Clear() {
  // The type from the last InitWith still decides which bar is emptied, so clear the old level
  // before starting one of another type.
  if (IsChallenge()) {
    if (up_board_challenge && up_board_challenge->Slider_challenge_) up_board_challenge->Slider_challenge_->Clear();
  } else if (up_board && up_board->score_bar_all) {
    up_board->score_bar_all->Clear();
  }
  if (item_di) item_di->Clear();
  // Both are shown again whatever the type; SetPropBarActive may have hidden the booster bar.
  if (up_board) up_board->gameObject()->SetActive(true);
  if (item_di) item_di->gameObject()->SetActive(true);
}

bool UIFormGame::IsFirstTry() const {
  // A challenge level's id is a day number, never a top level.
  if (GameData::isChallengeStage) return false;
  UserManager* user = UserManager::Existing();
  // Without a user record the answer is false, the same as for a level below the top one.
  return user && GameData::currentLevelId == user->GetTopLevelId();
}

// Searches the whole tree under the HUD for the mark and lays out the rectangles above it before
// reading its place, so the result holds even before the first draw. A missing mark gives a
// default point, which the caller can't tell from a real one.
engine::Vec2 UIFormGame::AnchorPosition(const char* name) const {
  engine::Transform* anchor = FindDescendant(transform(), name);
  if (!anchor) return {};
  engine::Vec3 world = LaidOutPosition(anchor);
  return {world.x, world.y};
}

engine::Vec2 UIFormGame::GetBallTopPosition() const { return AnchorPosition("balltop_pos"); }
engine::Vec2 UIFormGame::GetBatteryPosition() const { return AnchorPosition("ball_shot_pos"); }
float UIFormGame::GetBallFallPosition() const { return item_di ? item_di->GetBallFallPosition() : 0.0f; }

void UIFormGame::SetRemainingbubbleText(int32_t count) {
  if (item_di) item_di->SetRemainingbubbleText(count);
}

// The callback is handed to the booster bar, or run here when there is no bar, so it isn't lost.
void UIFormGame::SetPlayOnRemainingbubbleText(int32_t count, Callback callback) {
  if (item_di)
    item_di->SetPlayOnRemainingbubbleText(count, std::move(callback));
  else if (callback)
    callback();
}

// The number means different things by type: points earned in a normal level, gold value still on
// the board in a challenge.
void UIFormGame::SetScoreText(int32_t score, bool immediately) {
  if (IsChallenge()) {
    if (up_board_challenge && up_board_challenge->Slider_challenge_)
      up_board_challenge->Slider_challenge_->SetScore(score, immediately);
  } else if (up_board && up_board->score_bar_all) {
    up_board->score_bar_all->SetScore(score, immediately);
  }
}

void UIFormGame::SetRemainderBubbles(int32_t count) {
  // The count of bubbles left belongs to the normal board; a challenge ignores it.
  if (IsChallenge() || !up_board || !up_board->game_goal) return;
  up_board->game_goal->SetText(std::to_string(count));
}

void UIFormGame::ShowPopAllBubbles(Callback callBack) {
  if (pop_all_bubbles)
    pop_all_bubbles->ShowPopAllBubbles(std::move(callBack));
  else if (callBack)
    callBack();
}

void UIFormGame::ShowNewElement(const RDTeachData::TeachData& teachData, Callback callback) {
  if (new_elements)
    new_elements->InitData(teachData, std::move(callback));
  else if (callback)
    callback();
}

void UIFormGame::RunEnterAction() {
  if (item_di) item_di->RunEnterAction();
}

void UIFormGame::SwapTeach(bool isShow) {
  if (item_di) item_di->SwapTeach(isShow);
}

// While this is set, the top board's CanPause refuses the pause button.
void UIFormGame::SetTeach(bool enable) {
  if (up_board) up_board->SetTeach(enable);
}

void UIFormGame::ShowTeachTb(bool isShow, TeachType teachType) {
  if (item_di && item_di->teach_action) item_di->teach_action->ShowTeachTb(isShow, teachType);
}

// Locks the boosters and the pause button together. The pause button also needs SetTeach to be
// off, so enabling touch during a tutorial doesn't free it.
void UIFormGame::SetUITouchEnable(bool enable) {
  if (item_di) item_di->SetPropTouchEnable(enable);
  if (up_board) up_board->isTouchEnable = enable;
}

void UIFormGame::HideTitle() {
  if (IsChallenge()) {
    if (up_board_challenge) up_board_challenge->HideTitle();
  } else if (up_board) {
    up_board->HideTitle();
  }
}

void UIFormGame::ShowTitle() {
  if (IsChallenge()) {
    if (up_board_challenge) up_board_challenge->ShowTitle();
  } else if (up_board) {
    up_board->ShowTitle();
  }
}

void UIFormGame::ClearPropTips() {
  if (item_di) item_di->ClearPropTips();
}

void UIFormGame::SetFireEnergyBar(float cur, float max) {
  if (item_di && item_di->btn_battleui_rocket) item_di->btn_battleui_rocket->SetFireEnergyBar(cur, max);
}

// The button fades in after a wait: 0.5 s hidden plus 0.2 s of fading, so it is fully visible
// after 0.7 s. Without a button the method returns and the callback isn't run.
void UIFormGame::ShowTapToSkip(Callback callback) {
  if (!btn_skip) return;
  engine::GameObject* skip = btn_skip->gameObject();
  skip->SetActive(true);
  auto* group = skip->GetComponent<engine::CanvasGroup>();
  // The group is added on first use and found again on later calls, so the button doesn't gather
  // several.
  if (!group) group = skip->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(kSkipDelaySeconds).Append(engine::Tweens::Fade(group, 1, kSkipFadeSeconds));
  sequence->SetTarget(group);
  // The button is hidden before the callback runs, so whatever the callback starts finds it
  // already gone.
  btn_skip->onClick().Set([skip, callback = std::move(callback)] {
    skip->SetActive(false);
    if (callback) callback();
  });
}

void UIFormGame::HideTapToSkip() {
  if (btn_skip) btn_skip->gameObject()->SetActive(false);
}

void UIFormGame::BombCollect() {
  if (item_di && item_di->btn_battleui_bomb) item_di->btn_battleui_bomb->BombCollect();
}

engine::Vec2 UIFormGame::GetBombCollectPosition() const {
  return item_di && item_di->btn_battleui_bomb ? item_di->btn_battleui_bomb->GetCollectPosition() : engine::Vec2{};
}

// The bomb must not be full yet and the booster state must be past the lock: eLock is 1 and fails,
// while eBombBallFree, the next state, is 4 and passes.
bool UIFormGame::CanUseFreePropBombBall() const {
  if (!item_di || !item_di->btn_battleui_bomb) return false;
  return !item_di->btn_battleui_bomb->IsFull() && StateValue(item_di->GetPropUnlockState()) > 3;
}

// No booster bar means no booster lesson: this gives false and GetPropTeachName an empty string.
bool UIFormGame::IsPropTeach() const { return item_di && item_di->IsPropTeach(); }

void UIFormGame::ShowPropTeach() {
  if (item_di) item_di->ShowTeach();
}

std::string UIFormGame::GetPropTeachName() const { return item_di ? item_di->GetPropTeachName() : std::string(); }

void UIFormGame::EndPropTeach() {
  if (item_di) item_di->EndTeach();
}

// Laid out first like the named marks, so it can be asked for before a frame has drawn.
engine::Vec2 UIFormGame::GetBallNumPosition() const {
  if (!item_di || !item_di->ball_num) return {};
  engine::Vec3 world = LaidOutPosition(item_di->ball_num->transform());
  return {world.x, world.y};
}

engine::Vec2 UIFormGame::GetRocketCollectPosition() const {
  return item_di && item_di->btn_battleui_rocket ? item_di->btn_battleui_rocket->GetCollectPosition() : engine::Vec2{};
}

// Hiding lasts until the next call here or until Clear, which shows the bar again.
void UIFormGame::SetPropBarActive(bool active) {
  if (item_di) item_di->gameObject()->SetActive(active);
}

}  // namespace qb
