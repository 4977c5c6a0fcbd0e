#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace qb {

class PelBezierTo;
class VoSequence;

// The play layer's curved moves: the cubic Bezier point of a bubble's fall, the bowed move of
// the dandelion seeds and the curl of the balls that fly to a rainbow. All points are 2D, in
// the space of the node that moves.
class PathCurves {
 public:
  PathCurves() = delete;

  // The cubic curve of p0..p3 at t in [0, 1], by nested linear interpolation.
  static engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);
  // A move to `to` that bows `offset` to one side of the line, the side drawn from the engine's
  // random source with even odds; both control points lie on the perpendicular bisector.
  static std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset);
  // A curl: out to the side by a tenth of the distance, then on to `to`; two moves of
  // `duration` each.
  static std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to);
};

}  // namespace qb
