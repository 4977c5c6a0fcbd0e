#pragma once
#include <array>

#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Members one after another. A sequence is a pair (first, second); more than two members fold
// into a left-leaning chain of pairs, one member alone pairs with a zero-length placeholder.
class VoSequence : public VoFiniteTimeAction {
 public:
  using Pair = std::array<std::shared_ptr<VoFiniteTimeAction>, 2>;

  // At least one action, none of them none; the duration is the sum of the members'.
  explicit VoSequence(const VoActionList& actions);
  VoSequence(std::shared_ptr<VoFiniteTimeAction> action1, std::shared_ptr<VoFiniteTimeAction> action2);

  const Pair& Actions() const { return actions_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // The pair reversed and swapped; none when a member cannot be reversed.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  void InitVoSequence(std::shared_ptr<VoFiniteTimeAction> actionOne, std::shared_ptr<VoFiniteTimeAction> actionTwo);

  Pair actions_;
};

// Turns its progress into a member-local progress for the member it is in. Each entry into a
// member starts a fresh run of it; leaving a member gives it its end value and stops it.
class VoSequenceState : public VoFiniteTimeActionState {
 public:
  VoSequenceState(std::shared_ptr<const VoSequence> action, SceneObject target);

  bool IsDone() const override;
  // Stops the member updated last; the sequence's own target stays.
  void Stop() override;
  // Hands the raw frame time to an endless member once it is reached.
  void Step(float dt) override;
  void Update(float t) override;

  // The member template or run at index, none outside 0..1.
  std::shared_ptr<VoFiniteTimeAction> Actions(int index) const;
  std::shared_ptr<VoFiniteTimeActionState> ActionStates(int index) const;

 private:
  bool InEndlessMember() const { return last_ >= 0 && endless_[last_]; }
  // Gives the member its end (1) or start (0) value and stops it.
  void Leave(int index, float t);
  void Enter(int index);

  int last_ = -1;  // the member updated last; -1 before the first update
  VoSequence::Pair actionSequences_;
  std::array<std::shared_ptr<VoFiniteTimeActionState>, 2> actionStates_;
  float split_;  // the first member's share of the duration
  std::array<bool, 2> endless_;
  bool hasInfiniteAction_;
};

}  // namespace qb
