/*
 * Drives the hierarchy alpha of the target from the complement of the progress, and reverses into
 * the matching fade in.
 */
#include "scene/actions/display/VoMarrowFadeOut.h"

#include "foundation/pelkit/CustomExtension.h"
#include "scene/actions/display/VoMarrowFadeIn.h"

namespace qb {

std::shared_ptr<CustomActionState> VoMarrowFadeOut::StartAction(SceneObject target) const {
  return std::make_shared<VoMarrowFadeOutState>(Self<VoMarrowFadeOut>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoMarrowFadeOut::Reverse() { return std::make_shared<VoMarrowFadeIn>(Duration()); }

void VoMarrowFadeOutState::Update(float t) {
  // Without a live target the update is skipped; otherwise t = 0.25 gives alpha 0.75.
  if (engine::GameObject* object = LiveTarget()) PelKit::CustomExtension::SetAlpha(object, 1 - t);
}

}  // namespace qb
