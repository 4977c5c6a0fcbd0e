/*
 * Turns calls on a scene object or a component into runs held by the action manager, and reads or
 * writes the display state that actions change. The component forms first resolve their object and
 * then use the object forms. Lists are wrapped in a sequence and repeats in a repeating action, so
 * the manager sees one outer action per call. Stops and queries by tag therefore compare the outer
 * action's tag, not the tags of the actions inside it. The display half keeps no state: each call
 * looks the components up again, and the tree walks recurse through the transform's children.
 */
#include "scene/CustomActionExtension.h"

#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/CustomActionManager.h"
#include "scene/actions/composite/VoRepeat.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/composite/VoSequence.h"

namespace qb {

namespace {
// A null component becomes a none object, so the component overloads need no null check of their
// own: the manager answers none or does nothing for a none target.
SceneObject ObjectOf(const engine::Component* component) {
  return component ? SceneObject(component->gameObject()) : SceneObject();
}

engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// A renderer's alpha: a sprite renderer's colour, else its material's "_Color" when it has one.
float RendererAlpha(const engine::Renderer& renderer) {
  // The sprite test comes first because a sprite renderer is also a Renderer: its alpha lives in
  // its own colour, and the material is not consulted.
  if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer)) return sprite->color().a;
  return renderer.HasMaterialColor() ? renderer.GetMaterialColor().a : 0;
}

// Must choose the same colour as RendererAlpha, so that an alpha written here is the one read
// back. A renderer with neither colour is left as it is.
void SetRendererAlpha(engine::Renderer& renderer, float alpha) {
  if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) {
    sprite->SetColor(WithAlpha(sprite->color(), alpha));
  } else if (renderer.HasMaterialColor()) {
    renderer.SetMaterialColor(WithAlpha(renderer.GetMaterialColor(), alpha));
  }
}

// Covers a none or destroyed target and an object without a renderer with the same null, which is
// all the colour and visibility methods test for.
engine::Renderer* RendererOf(const SceneObject& target) {
  engine::GameObject* object = target.Get();
  return object ? object->GetComponent<engine::Renderer>() : nullptr;
}

// The renderer's alpha set on object and, depth-first, on every object below it.
void SetRendererAlphaBelow(engine::GameObject& object, float alpha) {
  // Unlike setOpacity, this walk does not stop at a canvas group or an image, so renderers below
  // UI objects are reached too.
  if (auto* renderer = object.GetComponent<engine::Renderer>()) SetRendererAlpha(*renderer, alpha);
  for (engine::Transform* child : object.transform()->children()) SetRendererAlphaBelow(*child->gameObject(), alpha);
}
}  // namespace

std::shared_ptr<CustomActionState> CustomActionExtension::RunAction(SceneObject target,
                                                                    std::shared_ptr<const CustomAction> action) {
  CustomActionManager* manager = CustomActionManager::GetInstance();
  // The paused flag counts only when this call creates the target's entry. If the entry exists and
  // is paused, a run added for a live target waits there until the target is resumed.
  return manager ? manager->AddAction(std::move(action), target, !IsRunning(target)) : nullptr;
}

std::shared_ptr<CustomActionState> CustomActionExtension::RunAction(const engine::Component* target,
                                                                    std::shared_ptr<const CustomAction> action) {
  return RunAction(ObjectOf(target), std::move(action));
}

std::shared_ptr<CustomActionState> CustomActionExtension::RunActions(SceneObject target, const VoActionList& actions) {
  if (actions.empty()) return nullptr;
  // A single action is not wrapped, so its own tag stays the one that StopAction and GetAction
  // find.
  if (actions.size() == 1) return RunAction(target, actions[0]);
  return RunAction(target, std::make_shared<VoSequence>(actions));
}

std::shared_ptr<CustomActionState> CustomActionExtension::RunActions(const engine::Component* beh,
                                                                     const VoActionList& actions) {
  SceneObject object = ObjectOf(beh);
  // Stricter than the object form: a null component or a destroyed object gets no run at all, not
  // a paused one.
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
  // The tag is read before the move, which leaves action null. The action must not be null, since
  // it is dereferenced here.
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
  // A null component still stops the run, because the run is found through the target it carries.
  StopAction(ObjectOf(target), actionState);
}

void CustomActionExtension::StopAction(SceneObject target, int32_t tag) {
  // Removes one run per call: with two runs tagged 7 on the target, the second keeps going until
  // another call.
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

float CustomActionExtension::getOpacity(const SceneObject& target) {
  engine::GameObject* object = target.Get();
  if (!object) return 0;
  // The order of group, image, renderer matches setOpacity. On an object with both a group and an
  // image, only the group's alpha is read and written.
  if (auto* group = object->GetComponent<engine::CanvasGroup>()) return group->alpha();
  if (auto* image = object->GetComponent<engine::Image>()) return image->color().a;
  if (auto* renderer = object->GetComponent<engine::Renderer>()) return RendererAlpha(*renderer);
  return 0;
}

float CustomActionExtension::getOpacity(const engine::Transform* curTransform) {
  return getOpacity(ObjectOf(curTransform));
}

float CustomActionExtension::getOpacity(const engine::Text* curT) { return curT ? curT->color().a : 0; }

void CustomActionExtension::setOpacity(const SceneObject& target, float curA) {
  engine::GameObject* object = target.Get();
  if (!object) return;
  // Returning here ends the walk for this branch only; siblings of this object are still visited
  // by the caller's loop.
  if (auto* group = object->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(curA);
    return;
  }
  if (auto* image = object->GetComponent<engine::Image>()) {
    image->SetColor(WithAlpha(image->color(), curA));
    return;
  }
  if (auto* renderer = object->GetComponent<engine::Renderer>()) SetRendererAlpha(*renderer, curA);
  // The value replaces each child's alpha and is not multiplied into it: a child sprite at 0.5
  // under a parent set to 1 ends at 1. An object with no renderer still passes the value down.
  for (engine::Transform* child : object->transform()->children()) setOpacity(child->gameObject(), curA);
}

void CustomActionExtension::setOpacity(const engine::Transform* curTransform, float curA) {
  setOpacity(ObjectOf(curTransform), curA);
}

void CustomActionExtension::setTextOpacity(const SceneObject& obj, float curA) {
  // An object without a text yields null, which the overload below ignores.
  if (engine::GameObject* object = obj.Get()) setTextOpacity(object->GetComponent<engine::Text>(), curA);
}

void CustomActionExtension::setTextOpacity(engine::Text* target, float curA) {
  if (target) target->SetColor(WithAlpha(target->color(), curA));
}

engine::Color CustomActionExtension::getColor(const SceneObject& target) {
  engine::Renderer* renderer = RendererOf(target);
  // For a sprite renderer too this is the material's colour, not the sprite colour whose alpha
  // getOpacity reads.
  return renderer ? renderer->GetMaterialColor() : engine::Color::Clear();
}

void CustomActionExtension::setColor(const SceneObject& target, engine::Color curColor) {
  if (engine::Renderer* renderer = RendererOf(target)) renderer->SetMaterialColor(curColor);
}

bool CustomActionExtension::getVisible(const SceneObject& target) {
  engine::Renderer* renderer = RendererOf(target);
  return renderer && renderer->enabled();
}

void CustomActionExtension::setVisible(const SceneObject& target, bool curVis) {
  if (engine::Renderer* renderer = RendererOf(target)) renderer->SetEnabled(curVis);
}

void CustomActionExtension::Hide(const SceneObject& target) {
  // Only alpha changes: the renderers stay enabled, so getVisible answers as before.
  if (engine::GameObject* object = target.Get()) SetRendererAlphaBelow(*object, 0);
}

float CustomActionExtension::GetParticleStartSize(const SceneObject& target) {
  engine::GameObject* object = target.Get();
  if (!object) return -1;
  // The object's own system ends the search whatever its size, even 0.
  if (auto* particles = object->GetComponent<engine::ParticleSystem>()) return particles->startSize();
  for (engine::Transform* child : object->transform()->children()) {
    float size = GetParticleStartSize(child->gameObject());
    // Skips both the -1 of a branch without systems and a size of 0: with children of sizes 0 and
    // 0.4, the answer is 0.4.
    if (size > 0) return size;
  }
  return -1;
}

void CustomActionExtension::SetParticleSize(const SceneObject& target, float size) {
  engine::GameObject* object = target.Get();
  if (!object) return;
  if (auto* particles = object->GetComponent<engine::ParticleSystem>()) particles->SetStartSize(size);
  // Goes on below an object that has its own system, so differing sizes are levelled: a parent at
  // 1 and a child at 0.5 both become 2 when size is 2.
  for (engine::Transform* child : object->transform()->children()) SetParticleSize(child->gameObject(), size);
}

}  // namespace qb
