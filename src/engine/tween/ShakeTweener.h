#pragma once
#include <vector>

#include "engine/tween/Tweener.h"

namespace engine {

// Shakes a position around where it was at the start and comes back to it: vibrato shakes a
// second, each to a point of the strength (per axis) in a direction that turns about half a
// turn from the last one, give or take a random angle up to randomness degrees; with fadeOut
// each shake is smaller than the one before. Positions are not snapped. The directions come
// from the cosmetic random source (Random).
class ShakeTweener final : public Tweener<Vec3> {
 public:
  ShakeTweener(const Object* target, Getter get, Setter set, float duration, Vec3 strength, int vibrato,
               float randomness, bool fadeOut);

 protected:
  void Capture() override;
  void Apply(float eased, int increments) override;

 private:
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vec3 origin_;
  std::vector<Vec3> offsets_;  // from the origin, the first and last 0
};

}  // namespace engine
