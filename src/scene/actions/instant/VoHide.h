#pragma once
#include "scene/actions/CustomActionInstant.h"

namespace qb {

// Makes the renderer on the target's own object transparent when it is run: its material
// colour's alpha becomes 0 and the renderer stays enabled (children are untouched).
class VoHide : public CustomActionInstant {
 public:
  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // A VoShow.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;
};

class VoHideState : public CustomActionInstantState {
 public:
  VoHideState(std::shared_ptr<const VoHide> action, SceneObject target);
};

}  // namespace qb
