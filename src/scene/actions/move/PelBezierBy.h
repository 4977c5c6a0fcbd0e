#pragma once
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// The three points of a cubic Bezier flight; the first point is the start itself. Offsets
// from the start for PelBezierBy, local positions for PelBezierTo.
struct PelBezierConfig {
  engine::Vec3 ControlPoint1;
  engine::Vec3 ControlPoint2;
  engine::Vec3 EndPosition;
};

// Flies the local position along a cubic Bezier curve; stacks like a move "by".
class PelBezierBy : public VoFiniteTimeAction {
 public:
  PelBezierBy(float t, PelBezierConfig config) : VoFiniteTimeAction(t), bezierConfig_(config) {}

  const PelBezierConfig& BezierConfig() const { return bezierConfig_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // The curve flown back from its end.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  PelBezierConfig bezierConfig_;
};

class PelBezierByState : public VoFiniteTimeActionState {
 public:
  PelBezierByState(std::shared_ptr<const PelBezierBy> action, SceneObject target);

  void Update(float t) override;

  const PelBezierConfig& BezierConfig() const { return bezierConfig_; }
  engine::Vec3 StartPosition() const { return startPosition_; }
  engine::Vec3 PreviousPosition() const { return previousPosition_; }

 protected:
  PelBezierConfig bezierConfig_;   // always relative to the start
  engine::Vec3 startPosition_;     // the anchor of the path
  engine::Vec3 previousPosition_;  // the position written last
};

}  // namespace qb
