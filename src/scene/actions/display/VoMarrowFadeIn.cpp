/*
 * Drives the hierarchy alpha of the target directly from the progress, and reverses into the
 * matching fade out.
 */
#include "scene/actions/display/VoMarrowFadeIn.h"

#include "foundation/pelkit/CustomExtension.h"
#include "scene/actions/display/VoMarrowFadeOut.h"

namespace qb {

std::shared_ptr<CustomActionState> VoMarrowFadeIn::StartAction(SceneObject target) const {
  return std::make_shared<VoMarrowFadeInState>(Self<VoMarrowFadeIn>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoMarrowFadeIn::Reverse() { return std::make_shared<VoMarrowFadeOut>(Duration()); }

void VoMarrowFadeInState::Update(float t) {
  // Without a live target the update is skipped, since SetAlpha takes the object itself.
  if (engine::GameObject* object = LiveTarget()) PelKit::CustomExtension::SetAlpha(object, t);
}

}  // namespace qb
