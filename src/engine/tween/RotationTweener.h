#pragma once
#include "engine/tween/ValueTweener.h"

namespace engine {

// A tween of Euler angles (degrees) that takes each angle the short way round, or through the
// whole difference to the given angles, which may pass 360.
class RotationTweener final : public ValueTweener<Vec3> {
 public:
  RotationTweener(const Object* target, Getter get, Setter set, Vec3 angles, float duration, RotateMode mode);

 protected:
  void Adjust(const Vec3& start, Vec3& end) const override;

 private:
  RotateMode mode_;
};

}  // namespace engine
