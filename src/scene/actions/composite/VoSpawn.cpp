#include "scene/actions/composite/VoSpawn.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/PelExtraAction.h"
#include "scene/actions/composite/VoSequence.h"

namespace qb {

namespace {
using ActionPtr = std::shared_ptr<VoFiniteTimeAction>;

// The pair an array of members folds into: the first n - 1 as nested spawns, then the last.
std::pair<ActionPtr, ActionPtr> FoldIntoPair(const VoActionList& actions) {
  if (actions.empty()) throw std::invalid_argument("VoSpawn needs at least one action");
  if (actions.size() == 1) return {actions[0], std::make_shared<PelExtraAction>()};
  ActionPtr first = actions[0];
  for (size_t i = 1; i + 1 < actions.size(); ++i) first = std::make_shared<VoSpawn>(first, actions[i]);
  return {first, actions.back()};
}

ActionPtr PaddedTo(ActionPtr action, float duration) {
  return std::make_shared<VoSequence>(action, std::make_shared<VoDelayTime>(duration - action->Duration()));
}
}  // namespace

VoSpawn::VoSpawn(const VoActionList& actions) : VoSpawn(FoldIntoPair(actions)) {}

VoSpawn::VoSpawn(std::pair<ActionPtr, ActionPtr> pair) : VoSpawn(std::move(pair.first), std::move(pair.second)) {}

VoSpawn::VoSpawn(ActionPtr action1, ActionPtr action2)
    : VoFiniteTimeAction(std::max(action1->Duration(), action2->Duration())) {
  InitVoSpawn(std::move(action1), std::move(action2));
}

void VoSpawn::InitVoSpawn(ActionPtr action1, ActionPtr action2) {
  float d1 = action1->Duration(), d2 = action2->Duration();
  actionOne_ = d1 < d2 ? PaddedTo(action1, d2) : action1;
  actionTwo_ = d1 > d2 ? PaddedTo(action2, d1) : action2;
}

std::shared_ptr<CustomActionState> VoSpawn::StartAction(SceneObject target) const {
  return std::make_shared<VoSpawnState>(Self<VoSpawn>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoSpawn::Reverse() {
  auto one = actionOne_->Reverse();
  auto two = actionTwo_->Reverse();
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
