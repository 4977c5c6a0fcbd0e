/*
 * Builds keyframed curves and samples them. FromJson rejects a key list that is out of time order,
 * because the binary search in Evaluate depends on that order. EvaluateNormalised maps progress
 * onto the span of key times and samples through Evaluate.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/io/DocumentReader.h"

namespace engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times get a flat slope instead of a division by zero.
  float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& keys, std::string& error) {
  try {
    if (!keys.is_array()) DocumentReader::Fail("", "expected an array of keys");
    std::vector<Key> out;
    double last = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      const auto& key = keys[i];
      std::string where = DocumentReader::At("", i);
      if (!key.is_array() || (key.size() != 2 && key.size() != 4))
        DocumentReader::Fail(where, "expected [time, value] or [time, value, inTangent, outTangent]");
      float numbers[4] = {0, 0, 0, 0};
      for (size_t n = 0; n < key.size(); ++n) {
        if (!key[n].is_number() || !std::isfinite(key[n].get<double>()))
          DocumentReader::Fail(DocumentReader::At(where, n), "expected a finite number");
        numbers[n] = key[n].get<float>();
      }
      // Keys may start before 0 (a curve need not begin at 0), so only the order is checked.
      if (i > 0 && numbers[0] < last) DocumentReader::Fail(where, "times must not decrease");
      last = numbers[0];
      out.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return AnimationCurve(std::move(out));
  } catch (const DocumentReader::DocumentError& e) {
    error = e.what();
    return std::nullopt;
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after time; the one before it starts the piece.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  // The checks above put time strictly between the end keys, so next is neither the first key nor
  // the end. As b.time > time >= a.time, span is above 0 even where keys share a time.
  const Key& a = *(next - 1);
  const Key& b = *next;
  float span = b.time - a.time;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time, so span scales them to s. Flat keys (0, 0) and (2, 10)
  // at time 0.5 give s = 0.25 and 0.15625 * 10 = 1.5625.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

float AnimationCurve::EvaluateNormalised(float progress) const {
  if (keys_.empty()) return 0;
  float first = keys_.front().time, last = keys_.back().time;
  // Keys from 2 to 6 put progress 0.25 at time 3; progress outside 0 to 1 gets an end key's value.
  return Evaluate(first + (last - first) * progress);
}

}  // namespace engine
