#include "scene/CustomActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "scene/CustomActionExtension.h"

namespace qb {

namespace {
bool IsNone(const SceneObject& target) { return target.Id() == engine::ObjectId{}; }
}  // namespace

std::shared_ptr<CustomActionState> CustomActionManager::AddAction(std::shared_ptr<const CustomAction> action,
                                                                  SceneObject target, bool paused) {
  if (!action || IsNone(target)) return nullptr;
  // Two runs of one template on one target are allowed: each call adds a separate run.
  std::shared_ptr<CustomActionState> state = action->StartAction(target);
  if (!state) return nullptr;
  auto [slot, added] = targets.try_emplace(target.Id());
  if (added) {
    slot->second = std::make_unique<HashElement>();
    slot->second->Target = target;
    slot->second->Paused = paused;
    targetsAvailable = true;
  }
  slot->second->ActionStates.push_back(state);
  return state;
}

void CustomActionManager::RemoveAction(const std::shared_ptr<CustomActionState>& actionState) {
  if (!actionState || !actionState->OriginalTarget()) return;
  RemoveFirst(actionState->OriginalTarget(),
              [&](const CustomActionState& state) { return &state == actionState.get(); });
}

void CustomActionManager::RemoveAction(const std::shared_ptr<const CustomAction>& action, SceneObject target) {
  if (!action || !target) return;
  RemoveFirst(target, [&](const CustomActionState& state) { return state.Action() == action; });
}

void CustomActionManager::RemoveAction(int32_t tag, SceneObject target) {
  RemoveFirst(target, [tag](const CustomActionState& state) { return state.Action()->Tag() == tag; });
}

void CustomActionManager::RemoveAllActionsFromTarget(SceneObject target) {
  // A destroyed object's entry is left to the next pass, which drops it. Most targets have no
  // entry, so that is looked up first: a node stops its actions as it is removed.
  HashElement* element = Find(target);
  if (!element || !target) return;
  auto& states = element->ActionStates;
  if (element->CurrentActionState && !element->CurrentActionSalvaged &&
      std::find(states.begin(), states.end(), element->CurrentActionState) != states.end()) {
    element->CurrentActionSalvaged = true;
  }
  states.clear();
  if (element == currentTarget) {
    currentTargetSalvaged = true;  // its turn is under way: the pass deletes it at the end
  } else {
    DeleteHashElement(*element);
  }
}

void CustomActionManager::RemoveAllActions() {
  if (!targetsAvailable) return;
  SnapshotKeys(removeAllKeys);
  for (const SceneObject& key : removeAllKeys) RemoveAllActionsFromTarget(key);
}

std::shared_ptr<const CustomAction> CustomActionManager::GetAction(int32_t tag, SceneObject target) const {
  std::shared_ptr<CustomActionState> state = GetActionState(tag, target);
  return state ? state->Action() : nullptr;
}

std::shared_ptr<CustomActionState> CustomActionManager::GetActionState(int32_t tag, SceneObject target) const {
  HashElement* element = Find(target);
  if (!element) return nullptr;
  auto at = FirstRun(*element, [tag](const CustomActionState& state) { return state.Action()->Tag() == tag; });
  return at == element->ActionStates.end() ? nullptr : *at;
}

int32_t CustomActionManager::NumberOfRunningActionsInTarget(SceneObject target) const {
  HashElement* element = Find(target);
  return element ? static_cast<int32_t>(element->ActionStates.size()) : 0;
}

void CustomActionManager::PauseTarget(SceneObject target) {
  if (HashElement* element = Find(target)) element->Paused = true;
}

void CustomActionManager::ResumeTarget(SceneObject target) {
  if (HashElement* element = Find(target)) element->Paused = false;
}

std::vector<SceneObject> CustomActionManager::PauseAllRunningActions() {
  std::vector<SceneObject> paused;
  for (auto& [id, element] : targets) {
    if (element->Paused) continue;
    element->Paused = true;
    paused.push_back(element->Target);
  }
  return paused;
}

void CustomActionManager::ResumeTargets(const std::vector<SceneObject>& targetsToResume) {
  for (const SceneObject& target : targetsToResume) ResumeTarget(target);
}

std::shared_ptr<CustomActionState> CustomActionManager::RunActions(const VoActionList& actions) {
  CustomActionManager* manager = GetInstance();
  return manager ? CustomActionExtension::RunActions(manager->gameObject(), actions) : nullptr;
}

void CustomActionManager::StopAction(const std::shared_ptr<CustomActionState>& state) {
  if (!IsInstantiated()) return;
  if (CustomActionManager* manager = GetInstance()) CustomActionExtension::StopAction(manager->gameObject(), state);
}

void CustomActionManager::Update() {
  if (!targetsAvailable) return;
  float dt = engine::Time::deltaTime();
  // Entries added during the pass are not in the snapshot: their first step comes next frame.
  SnapshotKeys(tmpKeysArray);
  size_t count = tmpKeysArray.size();
  // A step that throws must not leave an entry marked as being stepped.
  struct PassEnd {
    HashElement*& current;
    ~PassEnd() { current = nullptr; }
  } passEnd{currentTarget};
  for (size_t index = 0; index < count; ++index) {
    const SceneObject& key = tmpKeysArray[index];
    // An entry later in the snapshot may have been deleted by an earlier step of this pass.
    HashElement* element = Find(key);
    if (!element) continue;
    currentTarget = element;
    currentTargetSalvaged = false;
    bool deleted = false;
    if (!element->Paused) {
      StepEntry(*element, dt);
      if (currentTargetSalvaged && element->ActionStates.empty()) {
        DeleteHashElement(*element);
        deleted = true;
      }
    }
    // After the step, and for paused entries too: a destroyed object's runs got their last
    // step above. Deleted once only, even when its runs all finished in this same pass.
    if (!deleted && !key) DeleteHashElement(*element);
  }
}

void CustomActionManager::StepEntry(HashElement& element, float dt) {
  // The length is read anew each time: a step may add runs (stepped in this pass) or remove
  // them (RemoveActionAtIndex moves ActionIndex back so that none is skipped).
  for (element.ActionIndex = 0; element.ActionIndex < static_cast<int32_t>(element.ActionStates.size());
       ++element.ActionIndex) {
    element.CurrentActionState = element.ActionStates[element.ActionIndex];
    if (!element.CurrentActionState) continue;
    element.CurrentActionSalvaged = false;
    element.CurrentActionState->Step(dt);
    // A run removed during its own step is neither asked whether it is done nor stopped.
    if (!element.CurrentActionSalvaged && element.CurrentActionState->IsDone()) {
      element.CurrentActionState->Stop();
      std::shared_ptr<CustomActionState> finished = std::move(element.CurrentActionState);
      RemoveAction(finished);
    }
    element.CurrentActionState = nullptr;
  }
}

void CustomActionManager::RemoveActionAtIndex(int32_t index, HashElement& element) {
  auto& states = element.ActionStates;
  if (states[index] == element.CurrentActionState && !element.CurrentActionSalvaged)
    element.CurrentActionSalvaged = true;
  states.erase(states.begin() + index);
  if (element.ActionIndex >= index) --element.ActionIndex;
  if (!states.empty()) return;
  if (&element == currentTarget) {
    currentTargetSalvaged = true;  // deleted at the end of its own turn, not under the pass
  } else {
    DeleteHashElement(element);
  }
}

void CustomActionManager::DeleteHashElement(HashElement& element) {
  element.ActionStates.clear();
  engine::ObjectId key = element.Target.Id();
  element.Target.Reset();
  targets.erase(key);  // frees the element
  targetsAvailable = !targets.empty();
}

CustomActionManager::RunList::const_iterator CustomActionManager::FirstRun(const HashElement& element,
                                                                          const RunMatch& match) {
  const RunList& states = element.ActionStates;
  return std::find_if(states.begin(), states.end(), [&](const auto& state) { return state && match(*state); });
}

void CustomActionManager::RemoveFirst(const SceneObject& target, const RunMatch& match) {
  HashElement* element = Find(target);
  if (!element) return;
  auto at = FirstRun(*element, match);
  if (at != element->ActionStates.end())
    RemoveActionAtIndex(static_cast<int32_t>(at - element->ActionStates.cbegin()), *element);
}

CustomActionManager::HashElement* CustomActionManager::Find(const SceneObject& target) const {
  if (IsNone(target)) return nullptr;
  auto found = targets.find(target.Id());
  return found == targets.end() ? nullptr : found->second.get();
}

void CustomActionManager::SnapshotKeys(std::vector<SceneObject>& keys) const {
  keys.clear();
  for (const auto& [id, element] : targets) keys.push_back(element->Target);
}

void CustomActionManager::OnDestroy() {
  RemoveAllActions();
  Singleton<CustomActionManager>::OnDestroy();
}

}  // namespace qb
