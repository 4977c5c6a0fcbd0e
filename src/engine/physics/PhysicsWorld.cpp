/*
 * Keeps enabled colliders in a Box2D dynamic tree and answers ray and point queries from it. Add
 * gives a collider an Entry that caches its shape and pose, with a tree proxy leading back to it,
 * and Remove drops both. Edits and moves are not applied at once: each query first calls Sync,
 * which refreshes the entries when something changed. The tree then yields candidates by bounding
 * box, and the callbacks filter them by layer and state and run the exact shape test.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
// Held by unique_ptr because the tree stores its address, which must survive growth of the vector.
struct Entry {
  Collider2D* collider = nullptr;
  size_t index = 0;  // in World::entries
  int proxy = -1;
  Collider2D::Shape::Kind kind = Collider2D::Shape::Kind::Circle;
  b2CircleShape circle;
  b2PolygonShape box;
  bool degenerate = false;  // a zero-sized shape is never hit
  b2Transform xf;
  float angle = 0;
  Vec2 scale{1, 1};
  bool shapeDirty = true;

  const b2Shape& shape() const {
    return kind == Collider2D::Shape::Kind::Circle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(box);
  }
  b2AABB Aabb() const {
    b2AABB aabb;
    shape().ComputeAABB(&aabb, xf, 0);
    return aabb;
  }
};

struct World {
  b2DynamicTree tree;
  std::vector<std::unique_ptr<Entry>> entries;
  uint64_t syncedAt = ~0ull;
  bool dirty = true;
  b2AABB all{};  // around every shape, after a sync
};

World& W() {
  static World world;
  return world;
}

// A proxy of -1 means the collider is not in the world.
Entry* EntryOf(int proxy) {
  return proxy < 0 ? nullptr : static_cast<Entry*>(W().tree.GetUserData(proxy));
}

bool Selectable(const Collider2D* c, uint32_t mask) {
  int layer = c->gameObject()->layer();
  // The range test must precede the shift, which is undefined for a negative layer. Layer and
  // active state are read at query time, so their changes need no sync.
  if (layer < 0 || layer >= Layers::kCount || layer == Layers::kIgnoreRaycast) return false;
  return (mask & (1u << layer)) != 0 && c->isActiveAndEnabled();
}

void Rebuild(Entry& e) {
  Collider2D::Shape s = e.collider->ScaledShape(e.scale);
  e.kind = s.kind;
  if (s.kind == Collider2D::Shape::Kind::Circle) {
    e.circle.m_p.Set(s.center.x, s.center.y);
    e.circle.m_radius = s.radius;
    e.degenerate = !(s.radius > 0);
  } else {
    // Set from the true size, since the clamp below gives a flat box a tiny extent so that Box2D
    // gets a proper polygon.
    e.degenerate = !(s.half.x > 0 && s.half.y > 0);
    e.box.SetAsBox(std::max(s.half.x, 1e-6f), std::max(s.half.y, 1e-6f), b2Vec2(s.center.x, s.center.y), 0);
  }
  e.shapeDirty = false;
}

// Reads the collider's pose from its transform; true when shape or pose changed.
bool Refresh(Entry& e) {
  const Transform* t = e.collider->transform();
  Vec3 p = t->position();
  Vec3 x = t->TransformDirection({1, 0, 0});
  // The turned x axis, projected on the plane, gives the z rotation: (0, 1) yields pi/2.
  float angle = std::atan2(x.y, x.x);
  Vec3 ls = t->lossyScale();
  Vec2 scale{ls.x, ls.y};
  bool changed = false;
  if (e.shapeDirty || !(scale == e.scale)) {
    e.scale = scale;
    Rebuild(e);
    changed = true;
  }
  if (e.xf.p.x != p.x || e.xf.p.y != p.y || e.angle != angle || changed) {
    e.xf.Set(b2Vec2(p.x, p.y), angle);
    e.angle = angle;
    changed = true;
  }
  return changed;
}

void Sync() {
  World& w = W();
  // With no transform change and no dirty mark the cached poses still hold, so repeated queries
  // skip the walk.
  if (!w.dirty && w.syncedAt == Transform::changeCount()) return;
  bool first = true;
  for (auto& e : w.entries) {
    // Taken before Refresh, as the tree wants the displacement from the old box to the new.
    b2AABB box = e->Aabb();
    if (Refresh(*e)) {
      b2Vec2 before = box.GetCenter();
      box = e->Aabb();
      w.tree.MoveProxy(e->proxy, box, box.GetCenter() - before);
    }
    if (first) {
      w.all = box;
      first = false;
    } else {
      w.all.Combine(box);
    }
  }
  if (first) w.all = b2AABB{};
  w.syncedAt = Transform::changeCount();
  w.dirty = false;
}

struct RayCallback {
  uint32_t mask;
  bool all;
  std::vector<PhysicsWorld::Hit>* hits;
  float length;
  float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
    const Entry* e = static_cast<const Entry*>(W().tree.GetUserData(proxy));
    // Returning maxFraction leaves the ray as long as it is and goes on to the next candidate.
    if (e->degenerate || !Selectable(e->collider, mask)) return input.maxFraction;
    b2RayCastOutput out;
    if (!e->shape().RayCast(&out, input, e->xf, 0)) return input.maxFraction;
    b2Vec2 point = input.p1 + out.fraction * (input.p2 - input.p1);
    // The fraction runs from 0 to 1 along the ray: 0.4 of length 5 is a distance of 2.
    PhysicsWorld::Hit hit{e->collider, {point.x, point.y}, {out.normal.x, out.normal.y}, out.fraction * length};
    if (all) {
      hits->push_back(hit);
      return input.maxFraction;
    }
    // Replaces the earlier hit, which cannot be nearer because the ray was clipped at it.
    hits->assign(1, hit);
    return out.fraction;  // clip: only nearer hits can follow
  }
};

struct PointCallback {
  b2Vec2 point;
  uint32_t mask;
  std::vector<Collider2D*>* out;
  bool QueryCallback(int32 proxy) {
    const Entry* e = static_cast<const Entry*>(W().tree.GetUserData(proxy));
    if (!e->degenerate && Selectable(e->collider, mask) && e->shape().TestPoint(e->xf, point)) out->push_back(e->collider);
    return true;
  }
};
}  // namespace

void PhysicsWorld::Add(Collider2D* collider) {
  World& w = W();
  if (collider->proxy_ >= 0) return;
  auto entry = std::make_unique<Entry>();
  entry->collider = collider;
  entry->index = w.entries.size();
  entry->xf.SetIdentity();
  // Builds the shape and pose first, because the proxy is created from their box.
  Refresh(*entry);
  entry->proxy = w.tree.CreateProxy(entry->Aabb(), entry.get());
  collider->proxy_ = entry->proxy;
  w.entries.push_back(std::move(entry));
  w.dirty = true;
}

void PhysicsWorld::Remove(Collider2D* collider) {
  World& w = W();
  Entry* e = EntryOf(collider->proxy_);
  if (!e) return;
  w.tree.DestroyProxy(e->proxy);
  collider->proxy_ = -1;
  size_t index = e->index;
  // Fills the gap with the last entry and corrects its index: removing entry 1 of 0 to 3 moves
  // entry 3 to 1. pop_back then frees the removed one.
  std::swap(w.entries[index], w.entries.back());
  w.entries[index]->index = index;
  w.entries.pop_back();
  w.dirty = true;
}

void PhysicsWorld::ShapeChanged(Collider2D* collider) {
  if (Entry* e = EntryOf(collider->proxy_)) {
    // Only marks, so several edits before a query cost one rebuild. A collider outside the world
    // needs nothing, as Add builds its shape afresh.
    e->shapeDirty = true;
    W().dirty = true;
  }
}

std::vector<PhysicsWorld::Hit> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float length, uint32_t layerMask,
                                                     bool all) {
  Sync();
  std::vector<Hit> hits;
  if (W().entries.empty() || !(length > 0)) return hits;
  b2RayCastInput input;
  input.p1.Set(origin.x, origin.y);
  // A positive length can vanish in rounding: at x = 1e8 floats lie 8 apart, so adding 1 changes
  // nothing. The length check below catches that.
  input.p2.Set(origin.x + direction.x * length, origin.y + direction.y * length);
  input.maxFraction = 1;
  if ((input.p2 - input.p1).LengthSquared() <= 0) return hits;  // Box2D asserts on a zero-length ray
  RayCallback callback{layerMask, all, &hits, length};
  W().tree.RayCast(&callback, input);
  return hits;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) {
  Sync();
  std::vector<Collider2D*> out;
  b2AABB box;
  // The small margin only widens the candidate search; the callback tests the exact point.
  box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
  PointCallback callback{b2Vec2(point.x, point.y), layerMask, &out};
  W().tree.Query(&callback, box);
  return out;
}

bool PhysicsWorld::TestPoint(const Collider2D* collider, Vec2 point) {
  Sync();
  const Entry* e = EntryOf(collider->proxy_);
  return e && !e->degenerate && e->shape().TestPoint(e->xf, b2Vec2(point.x, point.y));
}

Bounds PhysicsWorld::BoundsOf(const Collider2D* collider) {
  Sync();
  const Entry* e = EntryOf(collider->proxy_);
  if (!e) return {collider->transform()->position(), {}};
  b2AABB box = e->Aabb();
  float z = collider->transform()->position().z;
  return Bounds::FromMinMax({box.lowerBound.x, box.lowerBound.y, z}, {box.upperBound.x, box.upperBound.y, z});
}

float PhysicsWorld::Reach(Vec2 origin) {
  Sync();
  const b2AABB& box = W().all;
  // Measures to the farthest corner and adds 1: from (0, 0), a box from (-3, -1) to (3, 4) gives 5
  // + 1 = 6.
  float dx = std::max(std::fabs(origin.x - box.lowerBound.x), std::fabs(origin.x - box.upperBound.x));
  float dy = std::max(std::fabs(origin.y - box.lowerBound.y), std::fabs(origin.y - box.upperBound.y));
  return std::sqrt(dx * dx + dy * dy) + 1.0f;
}

}  // namespace engine
