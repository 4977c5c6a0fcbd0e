#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "scene/actions/CustomAction.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace qb {

// The static action API on scene objects and components: run one action or a list, repeat,
// stop and query them. Every operation goes to the action manager and does nothing (or
// answers none) once the run is quitting and the manager is gone. An operation on a component
// works on the component's object.
//
// It also reads and writes opacity, colour and visibility the same way for every kind of
// display component, so one action works on UI elements, sprites and meshes alike. These
// tolerate a target without the component in question. Material colours are written on the
// renderer's own material, never on one shared between objects.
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

  // The object's own opacity, children never read: its canvas group's alpha, else its UI
  // image's colour alpha, else its renderer's (a sprite renderer's colour, else the material's
  // "_Color"); 0 when none applies or the target is gone.
  static float getOpacity(const SceneObject& target);
  static float getOpacity(const engine::Transform* curTransform);
  // The text's colour alpha; 0 for none.
  static float getOpacity(const engine::Text* curT);
  // A canvas group or a UI image takes the alpha alone (children untouched). Otherwise the
  // renderer, if any, takes it, and so does every child, depth-first.
  static void setOpacity(const SceneObject& target, float curA);
  static void setOpacity(const engine::Transform* curTransform, float curA);
  static void setTextOpacity(const SceneObject& obj, float curA);
  static void setTextOpacity(engine::Text* target, float curA);
  // The colour of the renderer's material; clear without a renderer.
  static engine::Color getColor(const SceneObject& target);
  static void setColor(const SceneObject& target, engine::Color curColor);
  // The renderer's enabled flag; false without a renderer.
  static bool getVisible(const SceneObject& target);
  static void setVisible(const SceneObject& target, bool curVis);
  // Zeroes the alpha of the object's renderer and of every renderer below it; UI is untouched.
  static void Hide(const SceneObject& target);
  // The start size of the object's own particle system, else the first one above 0 found
  // depth-first below it; -1 when there is none.
  static float GetParticleStartSize(const SceneObject& target);
  // Sets the start size of every particle system of the subtree.
  static void SetParticleSize(const SceneObject& target, float size);
};

}  // namespace qb
