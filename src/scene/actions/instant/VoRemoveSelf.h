#pragma once
#include "scene/actions/CustomActionInstant.h"

namespace qb {

// Destroys the target's object (with its children) at its first update; the engine does so at
// the end of the frame, and the manager then drops the object's remaining actions.
class VoRemoveSelf : public CustomActionInstant {
 public:
  // The flag is kept for its reverse; the destruction is the same either way.
  explicit VoRemoveSelf(bool isNeedCleanUp = true) : isNeedCleanUp_(isNeedCleanUp) {}

  bool IsNeedCleanUp() const { return isNeedCleanUp_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  bool isNeedCleanUp_;
};

class VoRemoveSelfState : public CustomActionInstantState {
 public:
  VoRemoveSelfState(std::shared_ptr<const VoRemoveSelf> action, SceneObject target);

  void Update(float t) override;

  bool IsNeedCleanUp() const { return isNeedCleanUp_; }

 private:
  bool isNeedCleanUp_;
};

}  // namespace qb
