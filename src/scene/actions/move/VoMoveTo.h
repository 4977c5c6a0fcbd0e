#pragma once
#include "scene/actions/move/VoMoveBy.h"

namespace qb {

// Moves an object to a local (or, with isWorld, world) position. It does not stack: it ends
// exactly on its end position whatever else moved the object.
class VoMoveTo : public VoMoveBy {
 public:
  VoMoveTo(float duration, engine::Vec3 position, bool isWorld = false)
      : VoMoveBy(duration, position), endPosition_(position), isWorld_(isWorld) {}
  VoMoveTo(float duration, float x, float y) : VoMoveTo(duration, engine::Vec3{x, y, 0}) {}
  VoMoveTo(float duration, float x, float y, float z, bool isWorld)
      : VoMoveTo(duration, engine::Vec3{x, y, z}, isWorld) {}

  engine::Vec3 PositionEnd() const { return endPosition_; }
  bool IsWorld() const { return isWorld_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;

 private:
  engine::Vec3 endPosition_;
  bool isWorld_;
};

class VoMoveToState : public VoMoveByState {
 public:
  VoMoveToState(std::shared_ptr<const VoMoveTo> action, SceneObject target);

  void Update(float t) override;

  bool IsWorld() const { return isWorld_; }

 private:
  bool isWorld_;
};

}  // namespace qb
