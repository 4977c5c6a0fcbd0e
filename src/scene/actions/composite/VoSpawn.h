#pragma once
#include <utility>

#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Members at the same time, as a pair; the spawn lasts as long as its longest member. The
// shorter member of a pair is levelled with a trailing delay, so one progress serves both.
class VoSpawn : public VoFiniteTimeAction {
 public:
  // At least one action, none of them none.
  explicit VoSpawn(const VoActionList& actions);
  VoSpawn(std::shared_ptr<VoFiniteTimeAction> action1, std::shared_ptr<VoFiniteTimeAction> action2);

  const std::shared_ptr<VoFiniteTimeAction>& ActionOne() const { return actionOne_; }
  const std::shared_ptr<VoFiniteTimeAction>& ActionTwo() const { return actionTwo_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Trailing filler delays reverse into leading ones; none when a member cannot be reversed.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  explicit VoSpawn(std::pair<std::shared_ptr<VoFiniteTimeAction>, std::shared_ptr<VoFiniteTimeAction>> pair);
  void InitVoSpawn(std::shared_ptr<VoFiniteTimeAction> action1, std::shared_ptr<VoFiniteTimeAction> action2);

  std::shared_ptr<VoFiniteTimeAction> actionOne_;
  std::shared_ptr<VoFiniteTimeAction> actionTwo_;
};

// Starts both member runs at once (so both read their start values when the spawn starts).
class VoSpawnState : public VoFiniteTimeActionState {
 public:
  VoSpawnState(std::shared_ptr<const VoSpawn> action, SceneObject target);

  void Stop() override;
  void Update(float t) override;

 private:
  std::shared_ptr<VoFiniteTimeActionState> actionStateOne_;
  std::shared_ptr<VoFiniteTimeActionState> actionStateTwo_;
};

}  // namespace qb
