/*
 * Follows one finger on this object's collider and turns its phases into callbacks. Each frame
 * DoTouchLogic first lets BeginTouch look for a new finger, then passes the tracked one to
 * FollowTouch. The finger's id, last local position and resting time are the whole state, and
 * every ending goes through EndTouch.
 */
#include "play/input/TouchSimulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace qb {

namespace {
// The pick's reach with the layer mask on: 2^31 units.
constexpr float kMaskedPickDistance = 2147483648.0f;

// Without an event system no touch counts as being over the UI.
bool OverUI() {
  engine::EventSystem* events = engine::EventSystem::current();
  return events != nullptr && events->IsPointerOverGameObject();
}

bool Began(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; }
}  // namespace

void TouchSimulator::RegisterEventHandler(BeganHandler onTouchBegan, Handler onTouchMoved, Handler onTouchEnded, Handler onLongPressed) {
  onTouchBegan_ = std::move(onTouchBegan);
  onTouchMoved_ = std::move(onTouchMoved);
  onTouchEnded_ = std::move(onTouchEnded);
  onLongPressed_ = std::move(onLongPressed);
}

void TouchSimulator::OnEnable() {
  lastTouchIndex_ = -1;
  longPressTime_ = 0;
}

// Raises the ended callback even when no finger is tracked.
void TouchSimulator::CancelTouch() { EndTouch(); }

// The state is reset before the callback, so the handler already finds Tracking() false.
void TouchSimulator::EndTouch() {
  lastTouchIndex_ = -1;
  longPressTime_ = 0;
  if (onTouchEnded_) onTouchEnded_(lastTouchPos_);
}

bool TouchSimulator::ColliderTouched(engine::Vec2 screenPos) const {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  engine::Vec3 world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
  engine::RaycastHit2D hit = enableLayerMask_ ? engine::Physics2D::Raycast({world.x, world.y}, {0, 0}, kMaskedPickDistance, layerMask_)
                                              : engine::Physics2D::Raycast({world.x, world.y}, {0, 0});
  // A ray without direction picks what lies at the point itself. If it hits another object's
  // collider, the answer is false.
  return hit && hit.gameObject() == gameObject();
}

void TouchSimulator::SetTouchObjPos(engine::Vec2 screenPos) {
  engine::Camera* camera = engine::Camera::main();
  // Without a camera the last position stays as it was.
  if (camera == nullptr) return;
  engine::Vec3 world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
  engine::Vec3 local = transform()->InverseTransformPoint({world.x, world.y, 0});
  lastTouchPos_ = {local.x, local.y};
}

void TouchSimulator::DoTouchLogic(const std::vector<engine::Touch>& touches) {
  if (touches.empty()) return;
  if (maskUIPointer_ && OverUI()) return;
  if (!BeginTouch(touches)) return;
  // Tested after BeginTouch because the began handler may have cancelled the touch it was told
  // about.
  if (!Tracking()) return;
  for (const engine::Touch& touch : touches) {
    if (touch.fingerId != lastTouchIndex_) continue;
    FollowTouch(touch);
    return;
  }
}

bool TouchSimulator::BeginTouch(const std::vector<engine::Touch>& touches) {
  for (const engine::Touch& touch : touches) {
    if (!Began(touch) || !ColliderTouched(touch.position)) continue;
    // Has to precede the new position, as EndTouch reports the last one. If finger 1 lands while
    // finger 0 is tracked, finger 0 ends at its own position and then finger 1 begins.
    if (Tracking()) EndTouch();
    lastTouchIndex_ = touch.fingerId;
    SetTouchObjPos(touch.position);
    longPressTime_ = 0;
    // Later touches of this frame are not looked at. A missing handler counts as consent.
    return !onTouchBegan_ || onTouchBegan_(lastTouchPos_);
  }
  return true;
}

void TouchSimulator::FollowTouch(const engine::Touch& touch) {
  if (!ColliderTouched(touch.position)) {
    // Slid off: ends with the last position that lay on the collider.
    EndTouch();
    return;
  }
  // Stored before the phase is handled, so moved, long-press and ended callbacks get this frame's
  // position.
  SetTouchObjPos(touch.position);
  switch (touch.phase) {
    case engine::TouchPhase::Moved:
      longPressTime_ = 0;
      if (onTouchMoved_) onTouchMoved_(lastTouchPos_);
      break;
    case engine::TouchPhase::Stationary:
      // A count that has reached the measure means the press was already raised. With frames of
      // 0.25 s it reaches 0.75 on the third, fires once, and then waits for a move or a new touch
      // to reset it.
      if (longPressTime_ >= longPressMeasure_) break;
      longPressTime_ += touch.deltaTime;
      if (longPressTime_ >= longPressMeasure_ && onLongPressed_) onLongPressed_(lastTouchPos_);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      EndTouch();
      break;
    // The frame in which the finger landed: BeginTouch has already raised its callback.
    case engine::TouchPhase::Began:
      break;
  }
}

}  // namespace qb
