/*
 * Plays members side by side by giving them all the same progress. That works only if they are
 * equally long, so the constructor pads the shorter ones before any run is made. Runs are started
 * together with the parallel and are updated, not stepped, from its single clock.
 */
#include "scene/actions/composite/VoParallel.h"

#include <algorithm>
#include <utility>

#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"

namespace qb {

namespace {
float LongestOf(const VoActionList& actions) {
  float longest = 0;
  for (const auto& action : actions) longest = std::max(longest, action->Duration());
  return longest;
}
}  // namespace

// LongestOf reads the list before it is moved, since the base is initialized first.
VoParallel::VoParallel(VoActionList actions) : VoFiniteTimeAction(LongestOf(actions)), actions_(std::move(actions)) {
  float longest = Duration();
  for (auto& action : actions_) {
    // With members of 1 s and 3 s, the first becomes a sequence of itself and a 2 s delay, so it
    // reaches its end at a shared progress of 1/3.
    if (action->Duration() < longest)
      action = std::make_shared<VoSequence>(action, std::make_shared<VoDelayTime>(longest - action->Duration()));
  }
}

std::shared_ptr<CustomActionState> VoParallel::StartAction(SceneObject target) const {
  return std::make_shared<VoParallelState>(Self<VoParallel>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoParallel::Reverse() {
  VoActionList reversed;
  reversed.reserve(actions_.size());
  // The padded members are reversed, so that 1 s member now waits 2 s first and then plays
  // backwards, mirroring the forward run.
  for (const auto& action : actions_) {
    reversed.push_back(action->Reverse());
    if (!reversed.back()) return nullptr;
  }
  return std::make_shared<VoParallel>(std::move(reversed));
}

VoParallelState::VoParallelState(std::shared_ptr<const VoParallel> action, SceneObject target)
    : VoFiniteTimeActionState(action, target) {
  actionStates_.reserve(action->Actions().size());
  for (const auto& member : action->Actions()) actionStates_.push_back(member->StartTimedAction(target));
}

void VoParallelState::Stop() {
  for (const auto& state : actionStates_) state->Stop();
  VoFiniteTimeActionState::Stop();
}

void VoParallelState::Update(float t) {
  for (const auto& state : actionStates_) state->Update(t);
}

}  // namespace qb
