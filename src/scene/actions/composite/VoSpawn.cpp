/*
 * Plays two actions in parallel on one target. A list is first folded into a pair; the shorter
 * half then gets a trailing delay, and a started VoSpawnState passes its own progress unchanged to
 * both halves.
 */
#include "scene/actions/composite/VoSpawn.h"

#include <algorithm>
#include <utility>

#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/FoldIntoPair.h"
#include "scene/actions/composite/VoSequence.h"

namespace qb {

namespace {
using ActionPtr = std::shared_ptr<VoFiniteTimeAction>;

// The added delay covers the difference: a 1 s action padded to 3 s becomes a sequence of that
// action and a 2 s delay. The duration passed must not be below the action's own.
ActionPtr PaddedTo(ActionPtr action, float duration) {
  return std::make_shared<VoSequence>(action, std::make_shared<VoDelayTime>(duration - action->Duration()));
}
}  // namespace

// The fold runs once here, and the pair constructor then moves both halves out of its result.
VoSpawn::VoSpawn(const VoActionList& actions) : VoSpawn(detail::FoldIntoPair<VoSpawn>(actions, "VoSpawn")) {}

VoSpawn::VoSpawn(std::pair<ActionPtr, ActionPtr> pair) : VoSpawn(std::move(pair.first), std::move(pair.second)) {}

VoSpawn::VoSpawn(ActionPtr action1, ActionPtr action2)
    : VoFiniteTimeAction(std::max(action1->Duration(), action2->Duration())) {
  InitVoSpawn(std::move(action1), std::move(action2));
}

void VoSpawn::InitVoSpawn(ActionPtr action1, ActionPtr action2) {
  float d1 = action1->Duration(), d2 = action2->Duration();
  // The strict comparisons leave members of equal length unwrapped, and at most one of the two is
  // padded.
  actionOne_ = d1 < d2 ? PaddedTo(action1, d2) : action1;
  actionTwo_ = d1 > d2 ? PaddedTo(action2, d1) : action2;
}

std::shared_ptr<CustomActionState> VoSpawn::StartAction(SceneObject target) const {
  return std::make_shared<VoSpawnState>(Self<VoSpawn>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoSpawn::Reverse() {
  auto one = actionOne_->Reverse();
  auto two = actionTwo_->Reverse();
  // One irreversible half makes the whole spawn irreversible; a half whose Reverse throws lets the
  // exception through instead.
  if (!one || !two) return nullptr;
  return std::make_shared<VoSpawn>(std::move(one), std::move(two));
}

VoSpawnState::VoSpawnState(std::shared_ptr<const VoSpawn> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      actionStateOne_(action->ActionOne()->StartTimedAction(target)),
      actionStateTwo_(action->ActionTwo()->StartTimedAction(target)) {}

void VoSpawnState::Stop() {
  actionStateOne_->Stop();
  actionStateTwo_->Stop();
  VoFiniteTimeActionState::Stop();
}

void VoSpawnState::Update(float t) {
  actionStateOne_->Update(t);
  actionStateTwo_->Update(t);
}

}  // namespace qb
