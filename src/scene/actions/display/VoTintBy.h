#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Shifts the red, green and blue of the target's material colour by deltas; the alpha becomes
// 1 from the first update.
class VoTintBy : public VoFiniteTimeAction {
 public:
  VoTintBy(float duration, float deltaRed, float deltaGreen, float deltaBlue)
      : VoFiniteTimeAction(duration), deltaB_(deltaBlue), deltaG_(deltaGreen), deltaR_(deltaRed) {}

  float DeltaB() const { return deltaB_; }
  float DeltaG() const { return deltaG_; }
  float DeltaR() const { return deltaR_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A tint by the negated deltas.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float deltaB_, deltaG_, deltaR_;
};

class VoTintByState : public VoFiniteTimeActionState {
 public:
  VoTintByState(std::shared_ptr<const VoTintBy> action, SceneObject target);

  void Update(float t) override;

 private:
  engine::Color delta_;
  engine::Color from_;
};

}  // namespace qb
