/*
 * Sets the particle size at each update from a factor that goes linearly from the start scale to
 * the end scale, times the size measured when the state was made.
 */
#include "scene/actions/transform/VoScaleParticleTo.h"

#include <stdexcept>

#include "scene/CustomActionExtension.h"

namespace qb {

std::shared_ptr<CustomActionState> VoScaleParticleTo::StartAction(SceneObject target) const {
  return std::make_shared<VoScaleToParticleState>(Self<VoScaleParticleTo>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoScaleParticleTo::Reverse() {
  throw std::logic_error("VoScaleParticleTo::Reverse is not implemented");
}

VoScaleToParticleState::VoScaleToParticleState(std::shared_ptr<const VoScaleParticleTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      delta_(action->EndScale() - action->StartScale()),
      startScale_(action->StartScale()),
      originSize_(CustomActionExtension::GetParticleStartSize(target)) {}

void VoScaleToParticleState::Update(float t) {
  // Multiplying the stored size, not the current one, keeps the factors from compounding: scales 1
  // to 3 with a size of 0.5 give 2 * 0.5 = 1 at t 0.5.
  CustomActionExtension::SetParticleSize(Target(), (startScale_ + delta_ * t) * originSize_);
}

}  // namespace qb
