/*
 * Drives the booster bar from propUnlock and isPropFree, which PropUnlockFor works out from the
 * top level and the current level; they decide which buttons, masks, badges and tutorial markers
 * are active. InitWith has to come first, since it stores the level that taps are sent to, and it
 * leaves the bar inactive until RunEnterAction. A bought booster's tap goes through PropClick,
 * which shows a lock tip, opens the shop or asks the level to use the booster. The level's answer
 * comes back through PropUsed, where the stock is reduced.
 */
#include "screens/hud/Item_di.h"

#include <optional>

#include "board/seams/GameSortingLayers.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/hud/IHudLevel.h"
#include "screens/hud/Btn_battleui_bomb.h"
#include "screens/hud/Btn_battleui_rocket.h"
#include "screens/hud/IHudWindows.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/hud/Teach_action.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/stats/DcUtil.h"

namespace qb {

namespace {

// What sets the four bought boosters apart, props 1 to 4 at index 0 to 3.
struct PropKind {
  ItemType item;
  std::optional<BallType> ball;  // none: three extra colour balls
  PropUnlockState state;         // unlocked from this state on, and free on its level
  int statisticsSlot;
};
// The order is fixed: PropClick, PropUsed and IsFreeFor index this table with prop - 1, and
// ShowProp and InitActive pair entry i with props[i].
constexpr std::array<PropKind, 4> kProps{{
    {ItemType::VortexBall, BallType::ePropBlackHole, PropUnlockState::eBombBall, 2},
    {ItemType::AddThreeBall, std::nullopt, PropUnlockState::eAddThreeBall, 3},
    {ItemType::LightingBall, BallType::ePropLightning, PropUnlockState::eLightningBall, 4},
    {ItemType::ColourfulBall, BallType::ePropRainbowBall, PropUnlockState::eColourfulBall, 5},
}};
// Each number is both the suffix of a "teach_lv" field and the key Marker searches for, so
// teachMarkers[i] belongs to the state at the same index here.
constexpr std::array<int, 7> kMarkerStates{3, 4, 8, 13, 29, 39, 56};
constexpr float kTipOffsetY = -1.5f;
constexpr int32_t kTipOrder = 10001;

// Without a user the stock reads as 0, so an unlocked booster shows its plus badge.
int ItemCount(ItemType item) {
  UserManager* user = UserManager::Existing();
  return user ? user->GetItemCount(item) : 0;
}

}  // namespace

void Item_di::Deserialize(const engine::Fields& fields) {
  for (size_t i = 0; i < props.size(); ++i) {
    // The layout's names count from 1 while the array counts from 0: index 0 takes "btn_prop_1",
    // "teach_light1" and "icon1_mask".
    std::string n = std::to_string(i + 1);
    PropWidgets& p = props[i];
    p.button = fields.ComponentRef<engine::Button>("btn_prop_" + n);
    p.teach_light = fields.ObjectRef("teach_light" + n);
    p.num_badge = fields.ObjectRef("icon_prop_" + n + "_num");
    p.num = fields.ComponentRef<engine::Text>("prop_" + n + "_num");
    p.plus_badge = fields.ObjectRef("icon_prop_" + n + "_plus");
    p.unlimited_badge = fields.ObjectRef("icon_prop_" + n + "_unlimted");
    p.mask = fields.ObjectRef("icon" + n + "_mask");
  }
  btn_battleui_bomb = fields.ComponentRef<Btn_battleui_bomb>("btn_battleui_bomb");
  btn_battleui_rocket = fields.ComponentRef<Btn_battleui_rocket>("btn_battleui_rocket");
  ball_num = fields.ComponentRef<engine::Text>("ball_num");
  btn_freeitem_cancle = fields.ComponentRef<engine::Button>("btn_freeitem_cancle");
  ball_fall_pos = fields.ComponentRef<engine::RectTransform>("ball_fall_pos");
  bomb_tips = fields.ObjectRef("bomb_tips");
  rocket_tips = fields.ObjectRef("rocket_tips");
  full_props_tips1 = fields.ObjectRef("full_props_tips1");
  full_props_tips2 = fields.ObjectRef("full_props_tips2");
  props2_tips = fields.ObjectRef("props2_tips");
  props3_tips = fields.ObjectRef("props3_tips");
  props4_tips = fields.ObjectRef("props4_tips");
  tb_use = fields.ObjectRef("tb_use");
  tb_unlock = fields.ObjectRef("tb_unlock");
  teach_action = fields.ComponentRef<Teach_action>("teach_action");
  for (size_t i = 0; i < kMarkerStates.size(); ++i)
    teachMarkers[i] = fields.ObjectRef("teach_lv" + std::to_string(kMarkerStates[i]));
}

void Item_di::InitWith(IHudLevel* level) {
  controlor = level;
  canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  UserManager* user = UserManager::Existing();
  // Without a user the top level counts as 1. The state has to be known before ShowProp and
  // InitActive below, which both read it.
  PropUnlock unlock = PropUnlockFor(user ? user->GetTopLevelId() : 1, GameData::currentLevelId);
  propUnlock = unlock.state;
  isPropFree = unlock.isPropFree;
  if (btn_battleui_bomb) btn_battleui_bomb->InitWith(this);
  if (btn_battleui_rocket) btn_battleui_rocket->InitWith(this);
  // Every level start and replay sets the bar up again; one subscription serves them all.
  UI_Manager* manager = subscribed_ ? nullptr : UI_Manager::Existing();
  // The flag is set only when a manager was there to take the subscription, so an InitWith that
  // ran too early leaves it to the next one.
  if (manager) {
    subscribed_ = true;
    manager->RegisterRefreshEvent(gameObject(), [this](const std::string&) { ShowProp(); }, UI_Base_EventName::RefreshProp);
  }
  InitButtonFunc();
  ShowProp();
  InitFreeButtonFunc();
  InitActive();
  gameObject()->SetActive(false);
}

// Passing false works the state out afresh from the top level and the current level, which also
// ends an earlier infinite unlock. Passing true replaces propUnlock alone and leaves isPropFree as
// it was.
void Item_di::UnLockAllProp(bool infinite) {
  if (infinite) {
    propUnlock = PropUnlockState::eUnlock;
  } else {
    UserManager* user = UserManager::Existing();
    PropUnlock unlock = PropUnlockFor(user ? user->GetTopLevelId() : 1, GameData::currentLevelId);
    propUnlock = unlock.state;
    isPropFree = unlock.isPropFree;
  }
  InitActive();
}

void Item_di::InitButtonFunc() {
  for (size_t i = 0; i < props.size(); ++i)
    if (props[i].button) props[i].button->onClick().Set([this, i] { PropClick(static_cast<int>(i) + 1); });
  if (btn_freeitem_cancle)
    btn_freeitem_cancle->onClick().Set([this] {
      // Cancelling tells the level first, then puts the booster buttons back in place of the
      // cancel button.
      if (controlor) controlor->RecoverSpecBall();
      Show();
      ShowCancel(false);
    });
}

// Also runs on each RefreshProp event, so the badges follow changes in stock. An unlocked booster
// with 2 left shows the number badge reading 2, with 0 left the plus badge, and a locked one shows
// neither.
void Item_di::ShowProp() {
  for (size_t i = 0; i < props.size(); ++i) {
    int count = ItemCount(kProps[i].item);
    // Booster 1's button hides below its state; the others show their lock mask instead.
    bool unlocked = i == 0 || StateValue(propUnlock) >= StateValue(kProps[i].state);
    SetActive(props[i].num_badge, unlocked && count > 0);
    if (props[i].num) props[i].num->SetText(std::to_string(count));
    SetActive(props[i].plus_badge, unlocked && count == 0);
  }
}

void Item_di::InitFreeButtonFunc() {
  UserManager* user = UserManager::Existing();
  // The limit is passed from top level 8 on: at 7 tb_unlock is shown, at 8 tb_use. The two are
  // never active together.
  bool freeUnlocked = user && user->GetTopLevelId() > 7;
  SetActive(tb_use, freeUnlocked);
  SetActive(tb_unlock, !freeUnlocked);
  // The PropType passed in is ignored, as each button has its own tip panel.
  if (btn_battleui_bomb) btn_battleui_bomb->ButtonClickFunc([this](PropType) { ShowPropTips(bomb_tips); });
  if (btn_battleui_rocket) btn_battleui_rocket->ButtonClickFunc([this](PropType) { ShowPropTips(rocket_tips); });
}

// Compares the state with each booster's own: below it the mask is on, exactly at it the unlimited
// badge is on if the level is free, and above it neither is. The four bought buttons appear
// together once the state's value reaches 13, so some can be visible while still masked.
void Item_di::InitActive() {
  int32_t state = StateValue(propUnlock);
  bool freeShown = propUnlock != PropUnlockState::eLock;
  SetActive(btn_battleui_bomb.Get(), freeShown);
  SetActive(btn_battleui_rocket.Get(), freeShown);
  for (size_t i = 0; i < props.size(); ++i) {
    int32_t own = StateValue(kProps[i].state);
    SetActive(props[i].button.Get(), state > 12);
    SetActive(props[i].mask, state < own);
    SetActive(props[i].unlimited_badge, isPropFree && state == own);
  }
}

// Closes the tip shown before, so at most one is open. The clearing comes ahead of the null check,
// which means a missing panel still closes the old tip.
void Item_di::ShowPropTips(const engine::Handle<engine::GameObject>& panel) {
  ClearPropTips();
  if (!panel) return;
  showSceneObject.push_back(panel);
  panel->SetActive(true);
  if (auto* ui = panel->GetComponent<UI_Base>()) ui->RunEnterAction(false);
}

void Item_di::ClearPropTips() {
  for (auto& shown : showSceneObject) SetActive(shown, false);
  showSceneObject.clear();
}

// The bar is activated before its enter animation starts, because InitWith left it inactive. Only
// a free level goes on to open a tip for one of the two free buttons.
void Item_di::RunEnterAction() {
  gameObject()->SetActive(true);
  if (auto* ui = gameObject()->GetComponent<UI_Base>()) ui->RunEnterAction(true);
  if (!isPropFree) return;
  if (propUnlock == PropUnlockState::eBombBallFree) ShowPropTips(bomb_tips);
  if (propUnlock == PropUnlockState::eFireBallFree) {
    if (btn_battleui_rocket) btn_battleui_rocket->ShowUnlock();
    // The tip opens 0.667 seconds after ShowUnlock is called, not together with it.
    engine::Tweens::DelayedCall(kRocketTipsDelaySeconds, [this] { ShowPropTips(rocket_tips); })->SetTarget(this);
  }
}

// Only the booster whose own state equals the current one is free; those unlocked earlier still
// use up stock. The prop must be 1 to 4, since prop - 1 is the index.
bool Item_di::IsFreeFor(int prop) const {
  return isPropFree && propUnlock == kProps[static_cast<size_t>(prop - 1)].state;
}

// The checks run in a fixed order: lock, stock, then level. A locked booster with no stock
// therefore shows its lock tip and not the shop.
void Item_di::PropClick(int prop) {
  const PropKind& kind = kProps[static_cast<size_t>(prop - 1)];
  // Indexed by prop - 1, so prop 3 finds props3_tips at index 2. Booster 1 has no lock tip and
  // skips the lock check.
  const std::array<const engine::Handle<engine::GameObject>*, 4> lockTips{nullptr, &props2_tips, &props3_tips, &props4_tips};
  if (lockTips[static_cast<size_t>(prop - 1)] && StateValue(propUnlock) < StateValue(kind.state)) {
    ShowPropTips(*lockTips[static_cast<size_t>(prop - 1)]);
    return;
  }
  // A free booster passes with a stock of 0; otherwise the shop opens for this very item and the
  // level is not asked.
  if (ItemCount(kind.item) < 1 && !IsFreeFor(prop)) {
    if (IHudWindows* windows = IHudWindows::Get()) windows->OpenItemShop(kind.item);
    return;
  }
  if (!controlor) return;
  // The level may answer after the bar is gone, so the callback holds a handle and drops the
  // answer when the handle is empty.
  auto done = [handle = engine::Handle<Item_di>(this), prop](bool success) {
    if (handle) handle->PropUsed(prop, success);
  };
  if (kind.ball)
    controlor->UsePropBubble(*kind.ball, done);
  else
    controlor->UseAddThreeBall(done);
}

// Stock is taken off only after the level reports success, so a refused use costs nothing. A
// refusal of booster 1 or 2 opens full_props_tips1, one of booster 3 or 4 full_props_tips2.
void Item_di::PropUsed(int prop, bool success) {
  if (!success) {
    ShowPropTips(prop <= 2 ? full_props_tips1 : full_props_tips2);
    return;
  }
  // A free use touches neither the stock nor the statistics.
  if (IsFreeFor(prop)) return;
  const PropKind& kind = kProps[static_cast<size_t>(prop - 1)];
  if (UserManager* user = UserManager::Existing()) user->AddItemCount(kind.item, -1, true, true, true);
  if (DcUtil* stats = DcUtil::Existing()) stats->UsePropInLevel(kind.statisticsSlot);
}

// Only fills in the request; the level plays it, so without a level nothing is shown.
void Item_di::RunReadyTip(const std::string& animation) {
  if (!controlor) return;
  HudTipsEffect tip;
  tip.marrowName = "tips_effect";
  tip.aniName = animation;
  tip.offset = {0, kTipOffsetY, 0};
  tip.zOrder = kTipOrder;
  tip.sortingLayer = std::string(GameSortingLayers::EffectLayer);
  controlor->RunTipsEffect(std::move(tip));
}

void Item_di::SetRemainingbubbleText(int32_t count) {
  if (ball_num) ball_num->SetText(std::to_string(count));
}

void Item_di::SetPlayOnRemainingbubbleText(int32_t count, std::function<void()> callback) {
  // With no label to animate the callback runs at once, so a caller waiting on it is not held up.
  if (!ball_num) {
    if (callback) callback();
    return;
  }
  engine::Transform* number = ball_num->transform();
  auto pulse = engine::Tweens::NewSequence();
  pulse->Append(engine::Tweens::Scale(number, kCountUpScale, kCountUpPulseIn)->SetEase(engine::Ease::InSine))
      .Append(engine::Tweens::Scale(number, 1.0f, kCountUpPulseOut)->SetEase(engine::Ease::OutSine));
  // One pulse lasts 0.066 + 0.266 = 0.332 seconds, the same as kCountUpPerShot, so pulses and
  // count-up end together: a count of 5 gives five pulses in 1.66 seconds. Change one of the three
  // constants and the others must follow.
  pulse->SetLoops(count).SetTarget(number);
  // Shared by the getter and the setter below, which outlive this call. It starts at 0, so the
  // number counts up from 0 and not from the text shown before.
  auto shown = std::make_shared<int>(0);
  engine::Text* text = ball_num.Get();
  engine::Tweens::ToInt([shown] { return *shown; },
                        [shown, text](int value) {
                          *shown = value;
                          text->SetText(std::to_string(value));
                        },
                        count, static_cast<float>(count) * kCountUpPerShot)
      ->SetEase(engine::Ease::Linear)
      .SetTarget(text)
      .OnComplete([callback] {
        if (callback) callback();
      });
}

void Item_di::Show() {
  SetActive(btn_battleui_bomb.Get(), true);
  SetActive(btn_battleui_rocket.Get(), true);
  // The same limit as in InitActive, so returning from a cancel does not reveal bought buttons
  // that the state keeps hidden.
  if (StateValue(propUnlock) > 12)
    for (auto& p : props) SetActive(p.button.Get(), true);
}

void Item_di::Hide() {
  SetActive(btn_battleui_bomb.Get(), false);
  SetActive(btn_battleui_rocket.Get(), false);
  for (auto& p : props) SetActive(p.button.Get(), false);
}

void Item_di::ShowCancel(bool shown) { SetActive(btn_freeitem_cancle.Get(), shown); }

void Item_di::Clear() {
  if (btn_battleui_bomb) btn_battleui_bomb->Clear();
  if (btn_battleui_rocket) btn_battleui_rocket->Clear();
  ShowCancel(false);
  ClearPropTips();
}

void Item_di::SwapTeach(bool isShow) { SetActive(Marker(3), isShow); }

// The height is read from the laid-out position of the marker; a layout without the marker gives
// 0.
float Item_di::GetBallFallPosition() const { return ball_fall_pos ? LaidOutPosition(ball_fall_pos->transform()).y : 0.0f; }

// State 8 does not count as a booster tutorial, state 13 on a free level does.
bool Item_di::IsPropTeach() const { return isPropFree && StateValue(propUnlock) > 8; }

// Builds the name the same way Deserialize does for the markers, so state 13 gives "teach_lv13".
std::string Item_di::GetPropTeachName() const { return "teach_lv" + std::to_string(StateValue(propUnlock)); }

// A state without a marker gives null, which is why ShowTeach and EndTeach test each object.
engine::GameObject* Item_di::Marker(int state) const {
  for (size_t i = 0; i < kMarkerStates.size(); ++i)
    if (kMarkerStates[i] == state) return teachMarkers[i].Get();
  return nullptr;
}

std::vector<engine::GameObject*> Item_di::TeachObjects() const {
  std::vector<engine::GameObject*> shown{Marker(StateValue(propUnlock))};
  if (StateValue(propUnlock) == 3) shown.clear();  // the swap's marker is SwapTeach's
  // A state that unlocks a bought booster adds that booster's light to the marker, so both are
  // switched together.
  for (size_t i = 0; i < kProps.size(); ++i)
    if (propUnlock == kProps[i].state) shown.push_back(props[i].teach_light.Get());
  return shown;
}

void Item_di::ShowTeach() {
  for (engine::GameObject* object : TeachObjects())
    if (object) object->SetActive(true);
}

// Works out the list again from the current state, so propUnlock must be the same as at ShowTeach
// for the same objects to be hidden.
void Item_di::EndTeach() {
  for (engine::GameObject* object : TeachObjects())
    if (object) object->SetActive(false);
}

// Acts on the whole group, so the free buttons and bought ones stop taking touches together. The
// group is fetched in InitWith; before that the call does nothing.
void Item_di::SetPropTouchEnable(bool enable) {
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(enable);
}

void Item_di::Swap() {
  if (controlor) controlor->Swap();
}

}  // namespace qb
