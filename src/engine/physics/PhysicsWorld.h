#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Collider2D;

// The query world behind Physics2D: every enabled collider as a shape in a Box2D dynamic tree.
// Poses are brought up to date lazily before a query, and only when some transform changed
// since the last query, so that a thousand ray casts in one frame cost only the casts.
class PhysicsWorld {
 public:
  struct Hit {
    Collider2D* collider = nullptr;
    Vec2 point, normal;
    float distance = 0;
  };

  static void Add(Collider2D* collider);
  static void Remove(Collider2D* collider);
  static void ShapeChanged(Collider2D* collider);

  // A ray of positive length along a unit direction; the nearest hit, or every hit when all is
  // set (unordered). Rays starting inside a collider do not hit it.
  static std::vector<Hit> RayCast(Vec2 origin, Vec2 direction, float length, uint32_t layerMask, bool all);
  static std::vector<Collider2D*> OverlapPoint(Vec2 point, uint32_t layerMask);
  static bool TestPoint(const Collider2D* collider, Vec2 point);
  static Bounds BoundsOf(const Collider2D* collider);
  // How far from origin a ray can still meet any collider (for capping long rays).
  static float Reach(Vec2 origin);
};

}  // namespace engine
