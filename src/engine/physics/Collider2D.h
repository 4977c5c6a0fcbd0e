#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

namespace engine {

// Base of the 2D colliders that physics queries hit. A collider follows its object's transform
// (position, z rotation, scale), takes part only while enabled and active, and is hit only when
// its object's layer is in the query's mask ("Ignore Raycast" never is). Queries never move
// anything: there is no simulation, only ray casts and point picks.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // Stored for the game; queries hit triggers too.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  // Whether a world point lies inside the collider as it stands now (false while disabled).
  bool OverlapPoint(Vec2 point) const;
  Bounds bounds() const;

  // Fields: "offset", "isTrigger".
  void Deserialize(const Fields& fields) override;

  // The shape in the collider's own frame, its object's scale applied.
  struct Shape {
    enum class Kind { Circle, Box } kind = Kind::Circle;
    Vec2 center;
    float radius = 0;  // circle
    Vec2 half;         // box
  };
  virtual Shape ScaledShape(Vec2 scale) const = 0;

 protected:
  Collider2D();
  void OnEnable() override;
  void OnDisable() override;
  // Kinds call this when their size changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Physics2D;
  uint64_t serial_;  // creation order, for stable tie-breaks
  Vec2 offset_;
  bool isTrigger_ = false;
  int proxy_ = -1;  // the physics world's handle while enabled
};

}  // namespace engine
