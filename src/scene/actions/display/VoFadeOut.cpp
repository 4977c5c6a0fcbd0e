/*
 * Writes the complement of the progress as opacity, so no start value is read: t = 0.25 gives
 * 0.75. Reversing builds the opposite fade.
 */
#include "scene/actions/display/VoFadeOut.h"

#include "scene/CustomActionExtension.h"
#include "scene/actions/display/VoFadeIn.h"

namespace qb {

std::shared_ptr<CustomActionState> VoFadeOut::StartAction(SceneObject target) const {
  return std::make_shared<VoFadeOutState>(Self<VoFadeOut>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoFadeOut::Reverse() { return std::make_shared<VoFadeIn>(Duration()); }

void VoFadeOutState::Update(float t) { CustomActionExtension::setOpacity(Target(), 1 - t); }

}  // namespace qb
