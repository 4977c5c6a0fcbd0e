#pragma once
#include "scene/actions/CustomActionInstant.h"

namespace qb {

// Flips the enabled flag of the renderer on the target's own object when it is run.
class VoToggleVisibility : public CustomActionInstant {
 public:
  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
};

class VoToggleVisibilityState : public CustomActionInstantState {
 public:
  VoToggleVisibilityState(std::shared_ptr<const VoToggleVisibility> action, SceneObject target);
};

}  // namespace qb
