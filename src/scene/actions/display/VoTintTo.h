#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Turns the red, green and blue of the target's material colour to an end colour; the alpha
// becomes 1 from the first update. A target without a renderer is left alone.
class VoTintTo : public VoFiniteTimeAction {
 public:
  VoTintTo(float duration, float red, float green, float blue)
      : VoFiniteTimeAction(duration), colorTo_(red, green, blue, 1) {}

  engine::Color ColorTo() const { return colorTo_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  engine::Color colorTo_;
};

class VoTintToState : public VoFiniteTimeActionState {
 public:
  VoTintToState(std::shared_ptr<const VoTintTo> action, SceneObject target);

  void Update(float t) override;

  engine::Color ColorFrom() const { return colorFrom_; }
  engine::Color ColorTo() const { return colorTo_; }

 private:
  engine::Color colorFrom_;
  engine::Color colorTo_;
};

}  // namespace qb
