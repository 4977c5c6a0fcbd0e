#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace qb {

// Finds the clips of the animators on an object and its active descendants, and adds animation
// events to them. Clips are shared assets: an added event reaches every player of the clip.
class AnimatorHelper {
 public:
  AnimatorHelper() = delete;

  using ClipHandler = std::function<void(const std::shared_ptr<engine::AnimationClip>&)>;
  // An event parameter is stored in the slot of its type; none stores nothing.
  using Parameter = std::variant<std::monostate, std::string, int, float, engine::Object*>;

  // Every clip of every animator (each animator's clips once), or only the clips of exactly
  // that name.
  static void FindAnimationClips(engine::GameObject* object, const ClipHandler& handler,
                                 const std::string& clipName = "");
  // An event at time 0 of every matching clip; with callbackStateName a string parameter is
  // replaced by the clip's name.
  static void FindAndAddStateStartEvent(engine::GameObject* object, const std::string& functionName,
                                        const Parameter& parameter, const std::string& clipName,
                                        bool callbackStateName);
  // An event at each matching clip's length whose string is always set: the clip's name with
  // callbackStateName, else the parameter's text ("" for none).
  static void FindAndAddStateEndEvent(engine::GameObject* object, const std::string& functionName,
                                      const Parameter& parameter, const std::string& clipName, bool callbackStateName);
  // An event at triggerTime seconds of every matching clip, as the start form.
  static void FindAndAddEvent(engine::GameObject* object, const std::string& functionName, const Parameter& parameter,
                              float triggerTime, const std::string& clipName, bool callbackStateName);

 private:
  static engine::AnimationClip::Event MakeEvent(const std::string& functionName, const Parameter& parameter,
                                                double time);
  static std::string TextOf(const Parameter& parameter);
};

}  // namespace qb
