/*
 * Keeps the path data both spirals share, turns their offset and faces the object along each step;
 * the derived states call Turned for the new point, then FaceAlongStep.
 */
#include "scene/actions/move/VoEddy.h"

#include <cmath>

namespace qb {

VoEddyState::VoEddyState(std::shared_ptr<const VoEddy> action, SceneObject target, engine::Vec2 start)
    : VoFiniteTimeActionState(action, target),
      positionDelta_(action->EndPosition().xy() - start),
      endPosition_(action->EndPosition().xy()),
      startPosition_(start),
      deltaAngle_(action->DeltaAngle()),
      previousPosition_(start) {}

engine::Vec2 VoEddyState::Turned(engine::Vec2 offset, float t) const {
  // A positive angle turns anticlockwise: offset (1, 0) with a total of 90 degrees at t 1 becomes
  // (0, 1).
  float a = deltaAngle_ * engine::kDeg2Rad * t;
  float c = std::cos(a), s = std::sin(a);
  return {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
}

void VoEddyState::FaceAlongStep(engine::Transform& transform, engine::Vec2 current, engine::Vec2 p) {
  float heading = std::atan2(p.y - current.y, p.x - current.x);
  // A step straight up has heading 90 and gives z 0; a step along +x gives 90.
  transform.SetLocalEulerAngles({0, 0, heading * -engine::kRad2Deg + 90});
}

}  // namespace qb
