/*
 * Moves the target in the state's constructor, so the object is in place as soon as StartAction
 * returns.
 */
#include "scene/actions/instant/VoPlace.h"

namespace qb {

std::shared_ptr<CustomActionState> VoPlace::StartAction(SceneObject target) const {
  return std::make_shared<VoPlaceState>(Self<VoPlace>(), target);
}

VoPlaceState::VoPlaceState(std::shared_ptr<const VoPlace> action, SceneObject target)
    : CustomActionInstantState(action, target) {
  engine::Transform* transform = LiveTransform();
  // A target without a live transform is left alone, without an error.
  if (!transform) return;
  if (action->IsWorld()) {
    transform->SetPosition(action->Position());
  } else {
    transform->SetLocalPosition(action->Position());
  }
}

}  // namespace qb
