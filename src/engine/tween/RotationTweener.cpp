#include "engine/tween/RotationTweener.h"

#include <cmath>

namespace engine {

namespace {
// The end angle nearest to start that names the same direction as end.
float Nearest(float start, float end) {
  float turn = std::fmod(end - start, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return start + turn;
}
}  // namespace

RotationTweener::RotationTweener(const Object* target, Getter get, Setter set, Vec3 angles, float duration,
                                 RotateMode mode)
    : ValueTweener<Vec3>(target, std::move(get), std::move(set), angles, duration), mode_(mode) {}

void RotationTweener::Adjust(const Vec3& start, Vec3& end) const {
  if (mode_ == RotateMode::Beyond360) return;
  end = {Nearest(start.x, end.x), Nearest(start.y, end.y), Nearest(start.z, end.z)};
}

}  // namespace engine
