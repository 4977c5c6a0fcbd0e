#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// What the two spirals share: an end point (z always 0) and the total turn in degrees. A spiral
// cannot be reversed (none).
class VoEddy : public VoFiniteTimeAction {
 public:
  engine::Vec3 EndPosition() const { return endPosition_; }
  float DeltaAngle() const { return deltaAngle_; }

  std::shared_ptr<VoFiniteTimeAction> Reverse() override { return nullptr; }

 protected:
  VoEddy(float duration, engine::Vec2 endPosition, float deltaAngle)
      : VoFiniteTimeAction(duration), endPosition_(endPosition, 0), deltaAngle_(deltaAngle) {}

 private:
  engine::Vec3 endPosition_;
  float deltaAngle_;
};

// A spiral's run: the offset between its start and its end, turned as it goes, with the object
// facing along its path. Both spirals stack.
class VoEddyState : public VoFiniteTimeActionState {
 public:
  engine::Vec2 PreviousPosition() const { return previousPosition_; }

 protected:
  // start is the target's world (spiral in) or local (spiral out) position.
  VoEddyState(std::shared_ptr<const VoEddy> action, SceneObject target, engine::Vec2 start);

  // offset turned by the share t of the total turn.
  engine::Vec2 Turned(engine::Vec2 offset, float t) const;
  // Faces the target along this update's step from current to p: its z angle becomes 90 less
  // the heading of the step.
  static void FaceAlongStep(engine::Transform& transform, engine::Vec2 current, engine::Vec2 p);

  engine::Vec2 positionDelta_;
  engine::Vec2 endPosition_;
  engine::Vec2 startPosition_;
  float deltaAngle_;
  engine::Vec2 previousPosition_;
};

}  // namespace qb
