#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;  // from the origin
  float fraction = 0;  // distance / the ray's length (0 for an unbounded ray)
  explicit operator bool() const { return collider != nullptr; }
  Transform* transform() const;
  GameObject* gameObject() const;
};

// 2D physics queries against the enabled colliders (see Collider2D). Layer masks select object
// layers; "Ignore Raycast" objects are never hit, whatever the mask.
//
// A ray that starts inside a collider does not hit that collider (as Box2D answers; the game's
// rays restart past each bounce). A ray without direction or without length is not a ray:
// Box2D aborts on those, so they are answered as a point pick at the origin (the collider
// there, at distance 0), which is what the game means by a ray of zero direction.
class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = ~0u;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << Layers::kIgnoreRaycast);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit within distance; none when nothing is hit.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              uint32_t layerMask = kDefaultRaycastLayers);
  // Every hit within distance, nearest first (ties in the colliders' creation order).
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers);
  // The collider under a point (the one with the smallest world z, then the first made);
  // nullptr when none.
  static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
