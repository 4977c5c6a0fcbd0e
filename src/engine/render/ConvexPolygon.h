#pragma once
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// A convex polygon in target pixels, for cutting pictures apart: its corners always turn the
// same way, whichever way they were given (a mirrored picture gives them the other way round).
class ConvexPolygon {
 public:
  ConvexPolygon() = default;
  explicit ConvexPolygon(std::vector<Vec2> corners);

  const std::vector<Vec2>& corners() const { return corners_; }
  // No area to speak of: fewer than three corners, or a sliver left by cutting along an edge.
  bool empty() const { return empty_; }
  // Inside; a point on an edge shared by two polygons that do not overlap belongs to one of them.
  bool Contains(Vec2 p) const;
  Rect Bounds() const;
  static ConvexPolygon Of(const Rect& rect);
  // Four corners with every edge along an axis.
  bool IsUprightRect() const;

  ConvexPolygon Intersect(const ConvexPolygon& other) const;
  // This polygon less the other, as convex pieces that do not overlap.
  std::vector<ConvexPolygon> Subtract(const ConvexPolygon& other) const;

 private:
  float SignedArea() const;
  // The part on the inner side of the line from a to b (the side other's corners are on when
  // a and b are consecutive corners of a polygon), or on its outer side.
  ConvexPolygon Cut(Vec2 a, Vec2 b, bool inner) const;

  // Worked out once the corners are set: cutting and pixel tests ask it again and again.
  bool ComputeEmpty() const;

  std::vector<Vec2> corners_;
  bool empty_ = true;
};

}  // namespace engine
