#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/hud/IGameHud.h"
#include "screens/hud/PropUnlockState.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace qb {

class Btn_battleui_bomb;
class Btn_battleui_rocket;
class IHudLevel;
class Teach_action;

// The HUD's booster bar: the shots left, four bought boosters and the two free ones the player
// charges during play. Boosters unlock with the top level; on the level where one unlocks it
// is free without limit and its tutorial runs. A bought booster that has run out opens the shop.
class Item_di : public engine::Component {
 public:
  static constexpr float kRocketTipsDelaySeconds = 0.667f;
  static constexpr float kCountUpPulseIn = 0.066f, kCountUpPulseOut = 0.266f, kCountUpPerShot = 0.332f;
  static constexpr float kCountUpScale = 1.4f;

  void InitWith(IHudLevel* controlor);
  void RunEnterAction();
  void SetRemainingbubbleText(int32_t count);
  // After a continue: the number pulses and counts up to count, then calls back.
  void SetPlayOnRemainingbubbleText(int32_t count, std::function<void()> callback);
  void ClearPropTips();
  void Clear();
  void SwapTeach(bool isShow);
  float GetBallFallPosition() const;

  bool IsPropTeach() const;
  std::string GetPropTeachName() const;
  void ShowTeach();
  void EndTeach();
  bool IsFreePropUnlock() const { return StateValue(propUnlock) > 7; }
  void UnLockAllProp(bool infinite);
  void SetPropTouchEnable(bool enable);
  PropUnlockState GetPropUnlockState() const { return propUnlock; }
  bool IsPropFree() const { return isPropFree; }
  void Swap();

  // Both free buttons, and the four bought ones once unlocked; Hide hides all six.
  void Show();
  void Hide();
  void ShowCancel(bool shown);
  // A bought booster's button was tapped (1 to 4).
  void PropClick(int prop);
  // A full free bar's tip, queued on the play layer.
  void RunReadyTip(const std::string& animation);
  IHudLevel* level() const { return controlor; }
  void ShowProp();

  IHudLevel* controlor = nullptr;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Handle<engine::GameObject>> showSceneObject;
  PropUnlockState propUnlock = PropUnlockState::eUnlock;
  bool isPropFree = false;

  // One bought booster's widgets, props 1 to 4 at index 0 to 3.
  struct PropWidgets {
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> teach_light, num_badge, plus_badge, unlimited_badge, mask;
    engine::Handle<engine::Text> num;
  };
  std::array<PropWidgets, 4> props;
  engine::Handle<Btn_battleui_bomb> btn_battleui_bomb;
  engine::Handle<Btn_battleui_rocket> btn_battleui_rocket;
  engine::Handle<engine::Text> ball_num;
  engine::Handle<engine::Button> btn_freeitem_cancle;
  engine::Handle<engine::RectTransform> ball_fall_pos;
  engine::Handle<engine::GameObject> bomb_tips, rocket_tips, full_props_tips1, full_props_tips2, props2_tips,
      props3_tips, props4_tips;
  engine::Handle<engine::GameObject> tb_use, tb_unlock;
  engine::Handle<Teach_action> teach_action;
  // The tutorial markers by the state whose tutorial they point at (3 is the swap's).
  std::array<engine::Handle<engine::GameObject>, 7> teachMarkers;  // 3, 4, 8, 13, 29, 39, 56

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void InitButtonFunc();
  void InitFreeButtonFunc();
  void InitActive();
  void ShowPropTips(const engine::Handle<engine::GameObject>& panel);
  void PropUsed(int prop, bool success);
  bool IsFreeFor(int prop) const;
  // The objects ShowTeach shows for the current state.
  std::vector<engine::GameObject*> TeachObjects() const;
  engine::GameObject* Marker(int state) const;

  bool subscribed_ = false;
};

}  // namespace qb
