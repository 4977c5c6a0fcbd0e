/*
 * Clips convex polygons by cutting along one edge line at a time. Cutting and hit tests rely on
 * corners ordered for a positive signed area, so that the inside is the non-negative side of each
 * edge; the constructor enforces this order and Cut preserves it. Intersect keeps the inner part
 * of each cut, and Subtract also collects the outer parts. Emptiness is cached, so code that sets
 * corners_ must recompute it.
 */
#include "engine/render/ConvexPolygon.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSliver = 1e-3f;  // square pixels: less is a cut along an edge, not a piece
constexpr float kSame = 1e-4f;    // pixels
constexpr float kAligned = 0.01f;  // pixels: turned pictures come out this near upright

// Twice the signed area of triangle a, b, p: for a = (0,0), b = (10,0), p = (5,2) it is 20. It
// grows with the edge's length, so only its sign, or a ratio along the same line, has meaning.
float Side(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

ConvexPolygon::ConvexPolygon(std::vector<Vec2> corners) : corners_(std::move(corners)) {
  if (SignedArea() < 0) std::reverse(corners_.begin(), corners_.end());
  empty_ = ComputeEmpty();
}

// The shoelace sum: the square (0,0), (2,0), (2,2), (0,2) adds up to 8, so its area is 4. The
// opposite order gives -4.
float ConvexPolygon::SignedArea() const {
  float twice = 0;
  for (size_t i = 0; i < corners_.size(); ++i) {
    Vec2 p = corners_[i], q = corners_[(i + 1) % corners_.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2;
}

bool ConvexPolygon::ComputeEmpty() const { return corners_.size() < 3 || SignedArea() < kSliver; }

bool ConvexPolygon::Contains(Vec2 p) const {
  if (empty()) return false;
  // For a rectangle from Of, the tie rule leaves out points on the edges of least x or least y and
  // counts the rest of the border.
  for (size_t i = 0; i < corners_.size(); ++i) {
    Vec2 a = corners_[i], b = corners_[(i + 1) % corners_.size()];
    float side = Side(a, b, p);
    // On the edge: a neighbour sharing it runs it the other way, so exactly one of them counts it.
    if (side < 0 || (side == 0 && !(b.y > a.y || (b.y == a.y && b.x < a.x)))) return false;
  }
  return true;
}

Rect ConvexPolygon::Bounds() const {
  if (corners_.empty()) return {};
  Vec2 lo = corners_[0], hi = corners_[0];
  for (Vec2 p : corners_) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

ConvexPolygon ConvexPolygon::Of(const Rect& r) {
  return ConvexPolygon({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}});
}

bool ConvexPolygon::IsUprightRect() const {
  if (corners_.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    Vec2 p = corners_[i], q = corners_[(i + 1) % 4];
    // An edge fails only when it moves noticeably along both axes: (0,0) to (100,0.005) passes,
    // (0,0) to (100,0.5) does not.
    if (std::fabs(p.x - q.x) > kAligned && std::fabs(p.y - q.y) > kAligned) return false;
  }
  return true;
}

ConvexPolygon ConvexPolygon::Cut(Vec2 a, Vec2 b, bool inner) const {
  std::vector<Vec2> kept;
  // Skips a corner that nearly repeats the last one. An exact repeat would make a zero-length
  // edge, for which Side is 0 everywhere, and Contains would then reject every point.
  auto keep = [&](Vec2 p) {
    if (kept.empty() || std::fabs(kept.back().x - p.x) > kSame || std::fabs(kept.back().y - p.y) > kSame) kept.push_back(p);
  };
  for (size_t i = 0; i < corners_.size(); ++i) {
    Vec2 p = corners_[i], q = corners_[(i + 1) % corners_.size()];
    // Negating both values for the outer half lets the same steps below serve either side.
    float sp = inner ? Side(a, b, p) : -Side(a, b, p), sq = inner ? Side(a, b, q) : -Side(a, b, q);
    if (sp >= 0) keep(p);
    // Strict signs leave out corners on the line, which are already kept, and make the divisor
    // non-zero. With sp = 3 and sq = -1 the crossing lies 3/4 of the way from p to q.
    if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) keep(p + (q - p) * (sp / (sp - sq)));
  }
  // The list is a loop, so the last corner must also be compared with the first.
  if (kept.size() > 1 && std::fabs(kept.front().x - kept.back().x) <= kSame && std::fabs(kept.front().y - kept.back().y) <= kSame)
    kept.pop_back();
  ConvexPolygon piece;
  piece.corners_ = std::move(kept);
  piece.empty_ = piece.ComputeEmpty();
  return piece;
}

ConvexPolygon ConvexPolygon::Intersect(const ConvexPolygon& other) const {
  ConvexPolygon rest = *this;
  for (size_t i = 0; i < other.corners_.size() && !rest.empty(); ++i)
    rest = rest.Cut(other.corners_[i], other.corners_[(i + 1) % other.corners_.size()], true);
  return rest;
}

std::vector<ConvexPolygon> ConvexPolygon::Subtract(const ConvexPolygon& other) const {
  // Without this check, a polygon clear of the other could still be split along the extended lines
  // of its edges.
  if (other.empty() || !Bounds().Overlaps(other.Bounds())) return {*this};
  std::vector<ConvexPolygon> pieces;
  ConvexPolygon rest = *this;
  // Outside each edge of the other in turn; what is inside every edge is the overlap, dropped.
  for (size_t i = 0; i < other.corners_.size() && !rest.empty(); ++i) {
    Vec2 a = other.corners_[i], b = other.corners_[(i + 1) % other.corners_.size()];
    if (ConvexPolygon outside = rest.Cut(a, b, false); !outside.empty()) pieces.push_back(std::move(outside));
    // Only the inner part goes on to the next edge, which keeps the pieces apart. A 10x10 square
    // less a centred 4x4 one yields areas 30, 21, 21 and 12, together 84 = 100 - 16.
    rest = rest.Cut(a, b, true);
  }
  return pieces;
}

}  // namespace engine
