#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Scales the start size of the particle systems under an object: from StartScale to EndScale
// times the start size found when the run starts (CustomActionExtension::GetParticleStartSize).
class VoScaleParticleTo : public VoFiniteTimeAction {
 public:
  VoScaleParticleTo(float duration, float startScale, float endScale)
      : VoFiniteTimeAction(duration), endScale_(endScale), startScale_(startScale) {}

  float EndScale() const { return endScale_; }
  float StartScale() const { return startScale_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float endScale_;
  float startScale_;
};

class VoScaleToParticleState : public VoFiniteTimeActionState {
 public:
  VoScaleToParticleState(std::shared_ptr<const VoScaleParticleTo> action, SceneObject target);

  void Update(float t) override;

 private:
  float delta_;
  float startScale_;
  float originSize_;
};

}  // namespace qb
