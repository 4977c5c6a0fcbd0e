/*
 * Runs the click listeners on a left click or a submit, both passing through Press's check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (IsActiveAndInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerEventData::InputButton::Left) Press();
}

void Button::OnSubmit(PointerEventData&) { Press(); }

}  // namespace engine
