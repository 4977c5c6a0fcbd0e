#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A keyframed curve of one value: keys of (time, value) with an incoming and an outgoing tangent
// (slopes), joined by cubic Hermite pieces; before the first key and after the last the curve
// holds the end key's value. An empty curve is 0 everywhere. Tweens use curves as eases
// (Tween::SetEase), data documents store them as
//   [[time, value, inTangent, outTangent], ...]   (the tangents may be left out: flat keys).
class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  AnimationCurve() = default;
  // Keys in time order.
  explicit AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}
  // The straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // The curve of a document's key list; none with error naming the bad key ("[2]: ...").
  static std::optional<AnimationCurve> FromJson(const nlohmann::json& keys, std::string& error);

  const std::vector<Key>& keys() const { return keys_; }
  float Evaluate(float time) const;
  // As an ease: progress 0 is the first key's time, 1 the last key's.
  float EvaluateNormalised(float progress) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
