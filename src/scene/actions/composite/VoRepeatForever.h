#pragma once
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Runs one action again and again and is never done. Only Step advances it: it runs when the
// manager, a VoSpeed or a sequence that is itself stepped steps it; a composite that only
// updates it (spawn, repeat, ease, nested sequence) leaves its inner action idle.
class VoRepeatForever : public VoFiniteTimeAction {
 public:
  // The actions as one sequence.
  explicit VoRepeatForever(const VoActionList& actions);
  explicit VoRepeatForever(std::shared_ptr<VoFiniteTimeAction> action);

  const std::shared_ptr<VoFiniteTimeAction>& InnerAction() const { return innerAction_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  std::shared_ptr<VoFiniteTimeAction> innerAction_;
};

class VoRepeatForeverState : public VoFiniteTimeActionState {
 public:
  VoRepeatForeverState(std::shared_ptr<const VoRepeatForever> action, SceneObject target);

  bool IsDone() const override { return false; }
  // When the inner run ends, a new one starts and takes over the time past the end, so the loop
  // does not drift; at most one restart per frame.
  void Step(float dt) override;

  const VoFiniteTimeActionState& InnerActionState() const { return *innerActionState_; }

 private:
  std::shared_ptr<VoFiniteTimeAction> innerAction_;
  std::shared_ptr<VoFiniteTimeActionState> innerActionState_;
};

}  // namespace qb
