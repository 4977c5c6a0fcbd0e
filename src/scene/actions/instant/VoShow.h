#pragma once
#include "scene/actions/CustomActionInstant.h"

namespace qb {

// Enables the renderer on the target's own object when it is run (children are untouched).
// The material colour is left alone, so a hidden object stays transparent.
class VoShow : public CustomActionInstant {
 public:
  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A VoHide.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

class VoShowState : public CustomActionInstantState {
 public:
  VoShowState(std::shared_ptr<const VoShow> action, SceneObject target);
};

}  // namespace qb
