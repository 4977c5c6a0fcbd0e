#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace qb {

// What both top boards of the HUD share: the pause button, gated by the board's own touch
// flag, and the title's fade while the player aims.
class HudTopBoard : public engine::Component {
 public:
  static constexpr float kHiddenAlpha = 64.0f / 255.0f;
  static constexpr float kHideSeconds = 0.1f;
  static constexpr float kShowSeconds = 0.2f;

  void ShowTitle();
  void HideTitle();
  void SetPauseTouchEnable(bool enable) { isTouchEnable = enable; }

  bool isTouchEnable = true;
  engine::Handle<engine::Button> btn_pause;

 protected:
  void Deserialize(const engine::Fields& fields) override;
  // Binds the pause button to open the pause window while CanPause answers true.
  void BindPause();
  virtual bool CanPause() const { return isTouchEnable; }

 private:
  void FadeTo(float alpha, float seconds);
};

}  // namespace qb
