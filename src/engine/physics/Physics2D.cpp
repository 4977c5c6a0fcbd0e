/*
 * Answers ray casts and point picks by passing them to PhysicsWorld, then ordering and reshaping
 * the results. Raycast and RaycastAll first test whether the input makes a ray; if not, they fall
 * back to the point queries at the origin. The world reports multiple hits in the order its tree
 * is walked, so the sorts here make results repeatable.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Directions shorter than this, and distances at or below zero, make no ray.
constexpr float kMinDirection = 1e-12f;

// The limit applies to the squared length, so a direction must be longer than 1e-6. An infinite
// distance passes, and Cast caps it.
bool IsRay(Vec2 direction, float distance) {
  return direction.SqrLength() > kMinDirection && distance > 0 && !std::isnan(distance) && std::isfinite(direction.x) &&
         std::isfinite(direction.y);
}

// Normal, distance and fraction keep their defaults, since no surface was crossed.
RaycastHit2D PointHit(Collider2D* collider, Vec2 origin) {
  RaycastHit2D hit;
  hit.collider = collider;
  hit.point = origin;
  return hit;
}


// Casts a real ray; long rays are capped where no collider can be any more, so Box2D's
// fractions keep their precision.
std::vector<PhysicsWorld::Hit> Cast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool all) {
  // The world computes hit distances as fractions of the length it is given, which holds only for
  // a unit direction.
  Vec2 unit = direction / direction.Length();
  float length = std::min(distance, PhysicsWorld::Reach(origin));
  return PhysicsWorld::RayCast(origin, unit, length, mask, all);
}

RaycastHit2D ToHit(const PhysicsWorld::Hit& h, float distance) {
  RaycastHit2D hit;
  hit.collider = h.collider;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  // Divides by the distance the caller asked for, not the capped one: a hit at 4 of 10 gives 0.4.
  hit.fraction = std::isfinite(distance) ? h.distance / distance : 0.0f;
  return hit;
}
}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  if (!IsRay(direction, distance)) {
    Collider2D* under = OverlapPoint(origin, layerMask);
    return under ? PointHit(under, origin) : RaycastHit2D{};
  }
  auto hits = Cast(origin, direction, distance, layerMask, false);
  // With all set to false the world returns at most one hit, the nearest.
  return hits.empty() ? RaycastHit2D{} : ToHit(hits.front(), distance);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  std::vector<RaycastHit2D> out;
  if (!IsRay(direction, distance)) {
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) out.push_back(PointHit(c, origin));
    return out;
  }
  auto hits = Cast(origin, direction, distance, layerMask, true);
  std::sort(hits.begin(), hits.end(), [](const PhysicsWorld::Hit& a, const PhysicsWorld::Hit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->serial_ < b.collider->serial_;
  });
  for (const auto& h : hits) out.push_back(ToHit(h, distance));
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  auto found = PhysicsWorld::OverlapPoint(point, layerMask);
  // OverlapPoint returns the front element, so this order decides which collider a pick or a ray
  // without direction reports.
  std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
    float za = a->transform()->position().z, zb = b->transform()->position().z;
    return za != zb ? za < zb : a->serial_ < b->serial_;
  });
  return found;
}

}  // namespace engine
