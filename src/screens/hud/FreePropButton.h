#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/model/BallType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "screens/hud/PropUnlockState.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace qb {

class Item_di;
class MarrowGraphic_Extend;

enum class PropType : int32_t { eFreeBombClick = 0, eFreeRocketClick = 1 };

// What the free bomb and the free rocket share: a bar the player charges during play, its
// percentage, the skeleton on the button, the tip once it is full, the first-full tutorial on
// the booster's own unlock level, and the special shot it loads into the launcher.
class FreePropButton : public engine::Component {
 public:
  using ClickFunc = std::function<void(PropType)>;

  static constexpr float kFullWaitSeconds = 2.3f;
  static constexpr float kFullSlideSeconds = 0.3f;

  void InitWith(Item_di* owner);
  // Bought with a continue: after a wait the bar slides full, without a tutorial of the bomb.
  void SetFullBar();
  void ButtonClickFunc(ClickFunc callBack) { buttonClikFunc = std::move(callBack); }
  // World x, y of the collect anchor.
  engine::Vec2 GetCollectPosition() const;
  bool IsFull() const { return isFull; }
  void Clear();
  // The click: a full bar loads the special shot, an empty one explains itself.
  void Click();

  bool isFull = false;
  bool isFirstFull = false;
  ClickFunc buttonClikFunc;
  engine::Handle<MarrowGraphic_Extend> marrow;
  engine::Handle<engine::Text> tb_charge;
  engine::Handle<engine::Slider> bar;
  engine::Handle<engine::RectTransform> cot_pos;

 protected:
  // What sets the two kinds apart.
  struct Kind {
    const char* side;          // the skeleton's animation prefix, "left" or "right"
    const char* readyTip;      // the play layer's tip when full
    PropUnlockState freeState; // the unlock state on whose level the booster is free
    BallType ball;             // the special shot
    PropType clickType;
    int statisticsSlot;
  };
  virtual const Kind& kind() const = 0;
  // The skeleton's look and the counters after InitWith, and after Clear when clearing.
  virtual void ResetLook(bool clearing) = 0;
  // The shot was fired: the bar empties.
  virtual void OnShotBegan() = 0;
  // The bar bought with a continue has slid full.
  virtual void OnFullBarBought() { ShowFull(); }

  void Deserialize(const engine::Fields& fields) override;
  void Loop(const std::string& suffix);
  void ShowPercent(float fraction, const std::string& text);
  // The bar is full: 100 %, the ready tip and the stand-by look.
  void ShowFull();
  // On the booster's own unlock level, the first full bar runs the booster's tutorial once.
  void FirstFullTeach();
  Item_di* item_di = nullptr;

 private:
  void Began();
  void Ended();
};

}  // namespace qb
