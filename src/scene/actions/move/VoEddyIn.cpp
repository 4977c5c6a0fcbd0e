/*
 * Runs the inward spiral in world space: each update places the object at the end point less what
 * is left of the turned start offset.
 */
#include "scene/actions/move/VoEddyIn.h"

namespace qb {

namespace {
engine::Vec2 WorldPosition(const SceneObject& target) {
  return target ? target->transform()->position().xy() : engine::Vec2{};
}
}  // namespace

std::shared_ptr<CustomActionState> VoEddyIn::StartAction(SceneObject target) const {
  return std::make_shared<VoEddyInState>(Self<VoEddyIn>(), target);
}

VoEddyInState::VoEddyInState(std::shared_ptr<const VoEddyIn> action, SceneObject target)
    : VoEddyState(action, target, WorldPosition(target)) {}

void VoEddyInState::Update(float t) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  engine::Vec2 current = transform->position().xy();
  // Stacking: whatever moved the object since the last write shifts the end point.
  endPosition_ += current - previousPosition_;
  // At t 0 this is the start and at t 1 the end, whatever the turn. With an offset of (4, 0) and a
  // turn of 180, t 0.5 leaves (2, 0) turned by 90, so p is the end less (0, 2).
  engine::Vec2 p = endPosition_ - Turned(positionDelta_ * (1 - t), t);
  transform->SetPosition({p.x, p.y, 0});
  FaceAlongStep(*transform, current, p);
  previousPosition_ = p;
}

}  // namespace qb
