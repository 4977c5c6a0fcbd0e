/*
 * Plays two members in turn by cutting the progress at split_. Step counts time and calls Update,
 * which picks the member for t, closes the one left behind, starts the new one and gives it a
 * local progress. A member has no run until it is entered, and last_ tells which one is current.
 * Once an endless member is current, Step skips the time count and steps it directly.
 */
#include "scene/actions/composite/VoSequence.h"

#include <utility>

#include "scene/actions/composite/FoldIntoPair.h"
#include "scene/actions/composite/VoRepeatForever.h"

namespace qb {

namespace {
// The list's own sum, not the folded pair's: a lone member's placeholder adds nothing.
float SumOfDurations(const VoActionList& actions) {
  float sum = 0;
  for (const auto& action : actions) sum += action->Duration();
  return sum;
}

// Looks at the member itself only: an endless action inside a nested sequence does not count.
bool IsEndless(const std::shared_ptr<VoFiniteTimeAction>& action) {
  return dynamic_cast<const VoRepeatForever*>(action.get()) != nullptr;
}
}  // namespace

VoSequence::VoSequence(const VoActionList& actions) : VoFiniteTimeAction(SumOfDurations(actions)) {
  // A list a, b, c becomes the pair ((a, b), c).
  auto [first, second] = detail::FoldIntoPair<VoSequence>(actions, "VoSequence");
  InitVoSequence(std::move(first), std::move(second));
}

VoSequence::VoSequence(std::shared_ptr<VoFiniteTimeAction> action1, std::shared_ptr<VoFiniteTimeAction> action2)
    : VoFiniteTimeAction(action1->Duration() + action2->Duration()) {
  InitVoSequence(std::move(action1), std::move(action2));
}

void VoSequence::InitVoSequence(std::shared_ptr<VoFiniteTimeAction> actionOne,
                                std::shared_ptr<VoFiniteTimeAction> actionTwo) {
  actions_ = {std::move(actionOne), std::move(actionTwo)};
}

std::shared_ptr<CustomActionState> VoSequence::StartAction(SceneObject target) const {
  return std::make_shared<VoSequenceState>(Self<VoSequence>(), target);
}

// The new pair does not take over onUpdate.
std::shared_ptr<VoFiniteTimeAction> VoSequence::Reverse() {
  auto second = actions_[1]->Reverse();
  auto first = actions_[0]->Reverse();
  if (!first || !second) return nullptr;
  return std::make_shared<VoSequence>(std::move(second), std::move(first));
}

VoSequenceState::VoSequenceState(std::shared_ptr<const VoSequence> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      actionSequences_(action->Actions()),
      split_(actionSequences_[0]->Duration() / Duration()),
      endless_{IsEndless(actionSequences_[0]), IsEndless(actionSequences_[1])},
      hasInfiniteAction_(endless_[0] || endless_[1]) {
  // The base constructor does not fetch the callback, so without this line one set on the template
  // would not fire.
  onUpdate = action->onUpdate;
}

bool VoSequenceState::IsDone() const {
  // By the time an endless member is entered, the elapsed time may already have reached the
  // duration, and the base test alone would end the sequence there.
  if (hasInfiniteAction_ && InEndlessMember()) return false;
  return VoFiniteTimeActionState::IsDone();
}

void VoSequenceState::Stop() {
  // Before the first update there is no run to stop.
  if (last_ != -1) actionStates_[last_]->Stop();
}

void VoSequenceState::Step(float dt) {
  if (InEndlessMember()) {
    actionStates_[last_]->Step(dt);
  } else {
    VoFiniteTimeActionState::Step(dt);
  }
}

void VoSequenceState::Update(float t) {
  int found;
  float local;
  // With members of 1 s and 3 s, split_ is 0.25: t = 0.1 is 0.4 of the first member, and t = 0.625
  // is 0.5 of the second.
  if (t < split_) {
    found = 0;
    local = split_ != 0 ? t / split_ : 1;
    if (last_ == 1) Leave(1, 0);  // time went back into the first member
  } else {
    found = 1;
    // A lone member's split_ is 1, because its placeholder is not in the sum; the placeholder is
    // then reached at t = 1, where the division would be 0 by 0.
    local = split_ == 1 ? 1 : (t - split_) / (1 - split_);
    // The first member gets its end value before the second is started below, so the second starts
    // from the finished state.
    if (last_ == 0) Leave(0, 1);
    // Happens when the first update is already at or past split_, as at t = 0 when the share of a
    // zero-length first member has rounded to 0.
    if (last_ == -1) {
      // The first member was passed over in one jump: it still runs to its end, so a callback
      // inside it fires.
      Enter(0);
      Leave(0, 1);
    }
  }
  // Only members that are done without being stepped stop here: instants, finished repeats.
  if (found == last_ && actionStates_[found]->IsDone()) return;
  if (found != last_) Enter(found);
  actionStates_[found]->Update(local);
  last_ = found;
  // Skipped by the early return above, so a member that is already done no longer triggers the
  // callback.
  if (onUpdate) onUpdate();
}

// The member must have been entered before, since its run is used unchecked.
void VoSequenceState::Leave(int index, float t) {
  actionStates_[index]->Update(t);
  actionStates_[index]->Stop();
}

// Replaces any earlier run, so a member entered again after time went back reads its start values
// anew.
void VoSequenceState::Enter(int index) { actionStates_[index] = actionSequences_[index]->StartTimedAction(Target()); }

std::shared_ptr<VoFiniteTimeAction> VoSequenceState::Actions(int index) const {
  return index >= 0 && index < 2 ? actionSequences_[index] : nullptr;
}

std::shared_ptr<VoFiniteTimeActionState> VoSequenceState::ActionStates(int index) const {
  return index >= 0 && index < 2 ? actionStates_[index] : nullptr;
}

}  // namespace qb
