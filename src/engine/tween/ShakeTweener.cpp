/*
 * Draws a random zigzag of offsets around the starting position once, then plays it back as
 * straight moves from one offset to the next. Capture fills offsets_ when the tween starts and
 * Apply only reads it, so loops repeat the same shake until the next Capture.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

ShakeTweener::ShakeTweener(const Object* target, Getter get, Setter set, float duration, Vec3 strength, int vibrato,
                           float randomness, bool fadeOut)
    : Tweener<Vec3>(target, std::move(get), std::move(set), duration),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {}

void ShakeTweener::Capture() {
  origin_ = Read();
  // With vibrato 10 and 0.5 seconds this gives 5 shakes, sized 1, 0.8, 0.6, 0.4 and 0.2 when
  // fading out, and 7 offsets with the two zero ends.
  int shakes = std::max(2, static_cast<int>(std::lround(vibrato_ * Duration())));
  offsets_.assign(1, Vec3{});
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < shakes; ++i) {
    if (i > 0) angle += 180 + Random::Range(-randomness_, randomness_);
    float size = fadeOut_ ? static_cast<float>(shakes - i) / shakes : 1.0f;
    float radians = angle * kDeg2Rad;
    float depth = (i % 2 == 0 ? 1.0f : -1.0f) * Random::Value();
    offsets_.push_back(Vec3{std::cos(radians) * strength_.x, std::sin(radians) * strength_.y, depth * strength_.z} *
                       size);
  }
  offsets_.push_back(Vec3{});
}

void ShakeTweener::Apply(float eased, int /*increments*/) {
  // Every shake takes the same time.
  float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
  // At eased 1 the index would be the last offset, which starts no segment; the cap keeps from + 1
  // in range and lands on the closing zero.
  size_t from = std::min(static_cast<size_t>(along), offsets_.size() - 2);
  Write(origin_ + Vec3::Lerp(offsets_[from], offsets_[from + 1], along - static_cast<float>(from)));
}

}  // namespace engine
