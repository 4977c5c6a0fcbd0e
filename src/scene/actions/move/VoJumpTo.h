#pragma once
#include "scene/actions/move/VoJumpBy.h"

namespace qb {

// Hops to a local end position; stacks like VoJumpBy.
class VoJumpTo : public VoJumpBy {
 public:
  using VoJumpBy::VoJumpBy;

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
};

class VoJumpToState : public VoJumpByState {
 public:
  // The displacement is the end position less the start.
  VoJumpToState(std::shared_ptr<const VoJumpTo> action, SceneObject target);
};

}  // namespace qb
