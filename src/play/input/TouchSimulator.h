#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace qb {

// Turns the screen's touches into one tracked finger on this object's own 2D collider: a touch
// that starts on the collider is followed until it lifts, is cancelled, slides off the collider
// or another finger starts on it, and raises began, moved, ended and long-press callbacks with
// the finger's position in this object's local space. A finger resting 0.6 s raises one long
// press; a move starts the count again. Stepped once a frame with the frame's touches.
class TouchSimulator : public engine::Component {
 public:
  // Answers false to skip the rest of the frame (the finger stays tracked).
  using BeganHandler = std::function<bool(engine::Vec2)>;
  using Handler = std::function<void(engine::Vec2)>;

  static constexpr float kLongPressMeasure = 0.6f;

  // Any handler may be absent.
  void RegisterEventHandler(BeganHandler onTouchBegan, Handler onTouchMoved, Handler onTouchEnded, Handler onLongPressed);
  // While set, a frame whose first touch is over a UI element raises nothing.
  void SetMaskUIPointer(bool mask) { maskUIPointer_ = mask; }
  // When enabled, the pick sees only the colliders on these object layers.
  void SetEnableLayerMask(bool enable) { enableLayerMask_ = enable; }
  void SetLayerMask(uint32_t layers) { layerMask_ = layers; }

  // Forgets the tracked finger and raises the ended callback with its last position.
  void CancelTouch();
  // The collider picked under a screen point (through the main camera) is this object's own.
  bool ColliderTouched(engine::Vec2 screenPos) const;
  // The last position becomes the screen point in this object's local space.
  void SetTouchObjPos(engine::Vec2 screenPos);
  // One frame of the touches.
  void DoTouchLogic(const std::vector<engine::Touch>& touches);

  bool Tracking() const { return lastTouchIndex_ != -1; }
  engine::Vec2 LastTouchPos() const { return lastTouchPos_; }

 protected:
  // Enabling returns to idle without a callback.
  void OnEnable() override;
  void Update() override { DoTouchLogic(engine::Input::touches()); }

 private:
  // Starts following the first finger that began on the collider; false when the began
  // callback ended the frame.
  bool BeginTouch(const std::vector<engine::Touch>& touches);
  void FollowTouch(const engine::Touch& touch);
  void EndTouch();

  float longPressTime_ = 0;
  float longPressMeasure_ = kLongPressMeasure;
  BeganHandler onTouchBegan_;
  Handler onTouchMoved_;
  Handler onTouchEnded_;
  Handler onLongPressed_;
  engine::Vec2 lastTouchPos_{};
  int lastTouchIndex_ = -1;
  bool maskUIPointer_ = true;
  uint32_t layerMask_ = ~0u;
  bool enableLayerMask_ = false;
};

}  // namespace qb
