/*
 * Makes a coloured panel with a label on it and watches the frame's touches to detect a tap.
 * Update follows one finger from press to release and latches the result, which the owner reads by
 * polling clicked().
 */
#include "engine/sdk/StandInButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sdk/StandInUi.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

StandInButton* StandInButton::Make(const std::string& name, Transform* parent, const std::string& label, Color color,
                                   Vec2 offset, Vec2 size) {
  Image* image = StandInUi::MakePanel(name, parent, color, {0.5f, 0.5f}, offset, size);
  StandInUi::MakeLabel("label", image->transform(), label, 34, StandInUi::kInk, {0, 0}, size);
  auto* button = image->gameObject()->AddComponent<StandInButton>();
  button->image_ = image;
  return button;
}

bool StandInButton::IsTopmostAt(Vec2 screenPoint) const {
  std::vector<Graphic*> hits = UIRaycast::RaycastAll(screenPoint);
  // The label is no raycast target, so the panel's own image is the expected first hit.
  return !hits.empty() && hits.front() == image_;
}

void StandInButton::Update() {
  for (const Touch& touch : Input::touches()) {
    // While finger 0 is held, a press by finger 1 is ignored, and its release does not end the
    // press.
    if (touch.phase == TouchPhase::Began && pressedFinger_ < 0 && IsTopmostAt(touch.position)) {
      pressedFinger_ = touch.fingerId;
    } else if (touch.fingerId == pressedFinger_ && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)) {
      // A cancelled touch, or one lifted elsewhere, frees the button without a click.
      if (touch.phase == TouchPhase::Ended && IsTopmostAt(touch.position)) clicked_ = true;
      pressedFinger_ = -1;
    }
  }
}

}  // namespace engine
