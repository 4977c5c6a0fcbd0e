#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "scene/actions/CustomAction.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// The static action API on scene objects and components: run one action or a list, repeat,
// stop and query them. Every operation goes to the action manager and does nothing (or
// answers none) once the run is quitting and the manager is gone. An operation on a component
// works on the component's object.
class CustomActionExtension {
 public:
  CustomActionExtension() = delete;

  // A live object: not none and not destroyed.
  static bool IsRunning(const SceneObject& target) { return static_cast<bool>(target); }

  // Starts the action, paused when the target is not alive (so the next pass drops it).
  static std::shared_ptr<CustomActionState> RunAction(SceneObject target, std::shared_ptr<const CustomAction> action);
  static std::shared_ptr<CustomActionState> RunAction(const engine::Component* target,
                                                      std::shared_ptr<const CustomAction> action);
  // One action runs itself, two or more run as one sequence; none for an empty list.
  static std::shared_ptr<CustomActionState> RunActions(SceneObject target, const VoActionList& actions);
  static std::shared_ptr<CustomActionState> RunActions(const engine::Component* beh, const VoActionList& actions);
  static void AddAction(SceneObject target, std::shared_ptr<const CustomAction> action, bool paused);
  // Always a sequence, also for one action (then paired with a zero-length placeholder).
  static void AddActions(SceneObject target, bool paused, const VoActionList& actions);
  // times runs of the actions as one sequence, or of one action.
  static std::shared_ptr<CustomActionState> Repeat(SceneObject target, uint32_t times, const VoActionList& actions);
  static std::shared_ptr<CustomActionState> Repeat(SceneObject target, uint32_t times,
                                                   std::shared_ptr<VoFiniteTimeAction> action);
  // The array form keeps the default tag; the one-action form takes the action's tag, so the
  // endless run answers tag queries and stops under it.
  static std::shared_ptr<CustomActionState> RepeatForever(SceneObject target, const VoActionList& actions);
  static std::shared_ptr<CustomActionState> RepeatForever(SceneObject target,
                                                          std::shared_ptr<VoFiniteTimeAction> action);

  static void StopAllActions(SceneObject target);
  static void StopAllActions(const engine::Component* target);
  // Removes the run from the entry of the object it runs on; target is not used.
  static void StopAction(SceneObject target, const std::shared_ptr<CustomActionState>& actionState);
  static void StopAction(const engine::Component* target, const std::shared_ptr<CustomActionState>& actionState);
  // The first run with that tag.
  static void StopAction(SceneObject target, int32_t tag);
  static void StopAction(const engine::Component* target, int32_t tag);
  static std::shared_ptr<const CustomAction> GetAction(SceneObject target, int32_t tag);
  static std::shared_ptr<CustomActionState> GetActionState(SceneObject target, int32_t tag);
};

}  // namespace qb
