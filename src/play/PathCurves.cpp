/*
 * Builds curved moves from cubic Bezier curves. The 2D points are lifted to z = 0 for the move
 * actions, while the point evaluation works on 3D points directly.
 */
#include "play/PathCurves.h"

#include <cmath>

#include "engine/core/Random.h"
#include "foundation/Vector2Ex.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/move/PelBezierTo.h"

namespace qb {

namespace {
engine::Vec3 Flat(engine::Vec2 v) { return {v.x, v.y, 0}; }

std::shared_ptr<PelBezierTo> Curve(float duration, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 end) {
  return std::make_shared<PelBezierTo>(duration, PelBezierConfig{Flat(c1), Flat(c2), Flat(end)});
}
}  // namespace

engine::Vec3 PathCurves::Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
  using engine::Vec3;
  Vec3 a = Vec3::Lerp(p0, p1, t), b = Vec3::Lerp(p1, p2, t), c = Vec3::Lerp(p2, p3, t);
  Vec3 d = Vec3::Lerp(a, b, t), e = Vec3::Lerp(b, c, t);
  return Vec3::Lerp(d, e, t);
}

std::shared_ptr<PelBezierTo> PathCurves::CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) {
  float side = engine::Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
  engine::Vec2 mid = (from + to) * 0.5f;
  engine::Vec2 control = mid;
  // Vertical and horizontal lines are handled apart because the slope formula below would divide
  // by zero for them.
  if (from.x == to.x) {
    control.x += side * offset;
  } else if (from.y == to.y) {
    control.y += side * offset;
  } else {
    // k is the perpendicular's slope. From (0, 0) to (8, 6) with offset 5, k is -4/3 and x shifts
    // by 3, so the control is (7, -1) or (1, 7), 5 away from the middle (4, 3).
    float k = -1.0f / ((to.y - from.y) / (to.x - from.x));
    control.x = mid.x + side * std::sqrt(offset * offset / (k * k + 1));
    control.y = mid.y + k * (control.x - mid.x);
  }
  return Curve(duration, control, control, to);
}

std::shared_ptr<VoSequence> PathCurves::CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) {
  engine::Vec2 line = to - from;
  engine::Vec2 perp = Vector2Ex::GetPerp(line);
  // Coinciding ends have no direction to normalize, so the sideways shift becomes zero.
  engine::Vec2 normal = perp.Length() <= 1e-5f ? engine::Vec2{0, 0} : perp.Normalized();
  engine::Vec2 side = normal * (line.Length() * 0.1f);
  engine::Vec2 first = from + line * 0.3f;
  return std::make_shared<VoSequence>(Curve(duration, first, first + side, from + side), Curve(duration, from + side, from - side, to));
}

}  // namespace qb
