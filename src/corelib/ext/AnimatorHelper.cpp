/*
 * Adds events to animation clips found below an object. The start form is the general form at time
 * 0, while the end form builds its own event because the time differs per clip and the string is
 * filled by another rule. All of them search through FindAnimationClips and build on MakeEvent.
 */
#include "corelib/ext/AnimatorHelper.h"

#include <fmt/format.h>

#include "corelib/ext/SceneObjectExtension.h"
#include "engine/anim/Animator.h"

namespace qb {

// A null object or an empty handler does nothing, and an empty name matches every clip. The
// handler runs per animator, so a clip used by two of them is passed twice.
void AnimatorHelper::FindAnimationClips(engine::GameObject* object, const ClipHandler& handler,
                                        const std::string& clipName) {
  if (!object || !handler) return;
  for (engine::Animator* animator : object->GetComponentsInChildren<engine::Animator>())
    for (const auto& clip : animator->clips())
      if (clipName.empty() || clip->name() == clipName) handler(clip);
}

engine::AnimationClip::Event AnimatorHelper::MakeEvent(const std::string& functionName, const Parameter& parameter,
                                                       double time) {
  engine::AnimationClip::Event event;
  event.time = time;
  event.function = functionName;
  // The variant holds one alternative, so at most one of these tests succeeds and the other slots
  // keep their defaults.
  if (auto* text = std::get_if<std::string>(&parameter)) event.stringParameter = *text;
  if (auto* number = std::get_if<int>(&parameter)) event.intParameter = *number;
  if (auto* real = std::get_if<float>(&parameter)) event.floatParameter = *real;
  if (auto* object = std::get_if<engine::Object*>(&parameter)) event.objectReferenceParameter = *object;
  return event;
}

// Gives the text for an end event's string: 7 becomes "7", 1.5 becomes "1.5", an object its name
// and no parameter an empty string.
std::string AnimatorHelper::TextOf(const Parameter& parameter) {
  return std::visit(
      [](const auto& value) -> std::string {
        using V = std::decay_t<decltype(value)>;
        // The choice is made at compile time because the lambda is instantiated for every
        // alternative, and each branch has to compile only for its own type.
        if constexpr (std::is_same_v<V, std::monostate>)
          return "";
        else if constexpr (std::is_same_v<V, std::string>)
          return value;
        else if constexpr (std::is_same_v<V, engine::Object*>)
          return SceneObjectExtension::NameOf(value);
        else
          return fmt::format("{}", value);
      },
      parameter);
}

void AnimatorHelper::FindAndAddStateStartEvent(engine::GameObject* object, const std::string& functionName,
                                               const Parameter& parameter, const std::string& clipName,
                                               bool callbackStateName) {
  FindAndAddEvent(object, functionName, parameter, 0, clipName, callbackStateName);
}

void AnimatorHelper::FindAndAddStateEndEvent(engine::GameObject* object, const std::string& functionName,
                                             const Parameter& parameter, const std::string& clipName,
                                             bool callbackStateName) {
  // Capturing by reference works because the handler is called only during this search and isn't
  // stored.
  FindAnimationClips(
      object,
      [&](const std::shared_ptr<engine::AnimationClip>& clip) {
        engine::AnimationClip::Event event = MakeEvent(functionName, parameter, clip->exactLength());
        // The typed slot stays filled as well: the int 7 arrives as intParameter 7 and, without
        // callbackStateName, as the string "7".
        event.stringParameter = callbackStateName ? clip->name() : TextOf(parameter);
        clip->AddEvent(std::move(event));
      },
      clipName);
}

void AnimatorHelper::FindAndAddEvent(engine::GameObject* object, const std::string& functionName,
                                     const Parameter& parameter, float triggerTime, const std::string& clipName,
                                     bool callbackStateName) {
  FindAnimationClips(
      object,
      [&](const std::shared_ptr<engine::AnimationClip>& clip) {
        engine::AnimationClip::Event event = MakeEvent(functionName, parameter, triggerTime);
        // Only a string parameter gives way to the clip's name; with an int, float, object or no
        // parameter the flag has no effect.
        if (callbackStateName && std::holds_alternative<std::string>(parameter)) event.stringParameter = clip->name();
        clip->AddEvent(std::move(event));
      },
      clipName);
}

}  // namespace qb
