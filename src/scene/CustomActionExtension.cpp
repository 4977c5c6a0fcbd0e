#include "scene/CustomActionExtension.h"

#include <utility>

#include "scene/CustomActionManager.h"
#include "scene/actions/composite/VoRepeat.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/composite/VoSequence.h"

namespace qb {

namespace {
SceneObject ObjectOf(const engine::Component* component) {
  return component ? SceneObject(component->gameObject()) : SceneObject();
}
}  // namespace

std::shared_ptr<CustomActionState> CustomActionExtension::RunAction(SceneObject target,
                                                                    std::shared_ptr<const CustomAction> action) {
  CustomActionManager* manager = CustomActionManager::GetInstance();
  return manager ? manager->AddAction(std::move(action), target, !IsRunning(target)) : nullptr;
}

std::shared_ptr<CustomActionState> CustomActionExtension::RunAction(const engine::Component* target,
                                                                    std::shared_ptr<const CustomAction> action) {
  return RunAction(ObjectOf(target), std::move(action));
}

std::shared_ptr<CustomActionState> CustomActionExtension::RunActions(SceneObject target, const VoActionList& actions) {
  if (actions.empty()) return nullptr;
  if (actions.size() == 1) return RunAction(target, actions[0]);
  return RunAction(target, std::make_shared<VoSequence>(actions));
}

std::shared_ptr<CustomActionState> CustomActionExtension::RunActions(const engine::Component* beh,
                                                                    const VoActionList& actions) {
  SceneObject object = ObjectOf(beh);
  return IsRunning(object) ? RunActions(object, actions) : nullptr;
}

void CustomActionExtension::AddAction(SceneObject target, std::shared_ptr<const CustomAction> action, bool paused) {
  if (CustomActionManager* manager = CustomActionManager::GetInstance())
    manager->AddAction(std::move(action), target, paused);
}

void CustomActionExtension::AddActions(SceneObject target, bool paused, const VoActionList& actions) {
  if (CustomActionManager* manager = CustomActionManager::GetInstance())
    manager->AddAction(std::make_shared<VoSequence>(actions), target, paused);
}

std::shared_ptr<CustomActionState> CustomActionExtension::Repeat(SceneObject target, uint32_t times,
                                                                 const VoActionList& actions) {
  return RunAction(target, std::make_shared<VoRepeat>(std::make_shared<VoSequence>(actions), times));
}

std::shared_ptr<CustomActionState> CustomActionExtension::Repeat(SceneObject target, uint32_t times,
                                                                 std::shared_ptr<VoFiniteTimeAction> action) {
  return RunAction(target, std::make_shared<VoRepeat>(std::move(action), times));
}

std::shared_ptr<CustomActionState> CustomActionExtension::RepeatForever(SceneObject target,
                                                                        const VoActionList& actions) {
  return RunAction(target, std::make_shared<VoRepeatForever>(actions));
}

std::shared_ptr<CustomActionState> CustomActionExtension::RepeatForever(SceneObject target,
                                                                        std::shared_ptr<VoFiniteTimeAction> action) {
  int32_t tag = action->Tag();
  auto repeat = std::make_shared<VoRepeatForever>(std::move(action));
  repeat->SetTag(tag);
  return RunAction(target, repeat);
}

void CustomActionExtension::StopAllActions(SceneObject target) {
  if (CustomActionManager* manager = CustomActionManager::GetInstance()) manager->RemoveAllActionsFromTarget(target);
}

void CustomActionExtension::StopAllActions(const engine::Component* target) { StopAllActions(ObjectOf(target)); }

void CustomActionExtension::StopAction(SceneObject /*target*/, const std::shared_ptr<CustomActionState>& actionState) {
  if (CustomActionManager* manager = CustomActionManager::GetInstance()) manager->RemoveAction(actionState);
}

void CustomActionExtension::StopAction(const engine::Component* target,
                                       const std::shared_ptr<CustomActionState>& actionState) {
  StopAction(ObjectOf(target), actionState);
}

void CustomActionExtension::StopAction(SceneObject target, int32_t tag) {
  if (CustomActionManager* manager = CustomActionManager::GetInstance()) manager->RemoveAction(tag, target);
}

void CustomActionExtension::StopAction(const engine::Component* target, int32_t tag) {
  StopAction(ObjectOf(target), tag);
}

std::shared_ptr<const CustomAction> CustomActionExtension::GetAction(SceneObject target, int32_t tag) {
  CustomActionManager* manager = CustomActionManager::GetInstance();
  return manager ? manager->GetAction(tag, target) : nullptr;
}

std::shared_ptr<CustomActionState> CustomActionExtension::GetActionState(SceneObject target, int32_t tag) {
  CustomActionManager* manager = CustomActionManager::GetInstance();
  return manager ? manager->GetActionState(tag, target) : nullptr;
}

}  // namespace qb
