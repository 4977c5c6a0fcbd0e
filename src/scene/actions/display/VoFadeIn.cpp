/*
 * Writes the progress straight to the opacity, so no start value is read: t = 0.25 gives 0.25.
 * Reversing builds the opposite fade.
 */
#include "scene/actions/display/VoFadeIn.h"

#include "scene/CustomActionExtension.h"
#include "scene/actions/display/VoFadeOut.h"

namespace qb {

std::shared_ptr<CustomActionState> VoFadeIn::StartAction(SceneObject target) const {
  return std::make_shared<VoFadeInState>(Self<VoFadeIn>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoFadeIn::Reverse() { return std::make_shared<VoFadeOut>(Duration()); }

void VoFadeInState::Update(float t) { CustomActionExtension::setOpacity(Target(), t); }

}  // namespace qb
