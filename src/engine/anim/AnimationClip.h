#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// A keyframed clip for the ClipPlayer: curves that drive properties of an object or of objects
// below it, and named events. Read from a JSON document by resource path ("Clips/questionmark"):
//   { "length": 0.5, "wrapMode": "Once",
//     "curves": [ { "path": "", "property": "scale.x", "keys": [[0, 1], [0.25, 1.2], [0.5, 1]] },
//                 { "path": "icon/star", "property": "active", "keys": [[0, 0], [0.2, 1]] } ],
//     "events": [ { "time": 0.5, "function": "Complete", "string": "" } ] }
// A curve's path names an object below the player's ("" is the object itself, "a/b" a
// descendant); properties are "position.x|y|z", "scale.x|y|z", "rotation.x|y|z" (local euler
// degrees), "alpha" (of the object's canvas group, else its UI graphic, sprite or text mesh) and
// "active" (on from 0.5; it holds between keys). Keys are [time, value], linear between them;
// "length" defaults to the last key or event; "wrapMode" is "Once" (the default) or "Loop".
class AnimationClip {
 public:
  enum class WrapMode { Once, Loop };
  struct Event {
    double time = 0;
    std::string function;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
    Handle<Object> objectReferenceParameter{};
  };

  // The cached clip of a resource path; nullptr when missing or invalid (logged once per path).
  static std::shared_ptr<AnimationClip> Load(std::string_view path);
  static void ClearCache();
  // nullptr with error naming the bad member.
  static std::shared_ptr<AnimationClip> Parse(const nlohmann::json& document, std::string name, std::string& error);

  const std::string& name() const { return name_; }
  float length() const { return static_cast<float>(length_); }
  double exactLength() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  // Sorted by time.
  const std::vector<Event>& events() const { return events_; }
  const std::vector<double>& eventTimes() const { return eventTimes_; }
  // Adds an event at its time (after the events already there at that time); a time past the
  // length lengthens the clip.
  void AddEvent(Event event);

  // Poses the objects the curves name, at this time of the clip (0..length).
  void Sample(GameObject& root, double time) const;

 private:
  friend class AnimationClipReader;
  enum class Property { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationX, RotationY, RotationZ, Alpha, Active };
  struct Key {
    double time = 0;
    float value = 0;
  };
  struct Curve {
    std::string path;
    Property property = Property::PositionX;
    std::vector<Key> keys;
    float Evaluate(double time) const;
  };

  static void ApplyAlpha(GameObject& target, float alpha);

  std::string name_;
  double length_ = 0;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<Curve> curves_;  // grouped by path
  std::vector<Event> events_;
  std::vector<double> eventTimes_;
};

}  // namespace engine
