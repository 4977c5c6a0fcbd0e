/*
 * Runs the outward spiral in local space: each update adds a growing, turning share of the
 * start-to-end offset to the anchor.
 */
#include "scene/actions/move/VoEddyOut.h"

namespace qb {

namespace {
engine::Vec2 LocalPosition(const SceneObject& target) {
  return target ? target->transform()->localPosition().xy() : engine::Vec2{};
}
}  // namespace

std::shared_ptr<CustomActionState> VoEddyOut::StartAction(SceneObject target) const {
  return std::make_shared<VoEddyOutState>(Self<VoEddyOut>(), target);
}

VoEddyOutState::VoEddyOutState(std::shared_ptr<const VoEddyOut> action, SceneObject target)
    : VoEddyState(action, target, LocalPosition(target)) {}

void VoEddyOutState::Update(float t) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  // Read before the write below, since both the shift of the anchor and the facing need the
  // position the object had before this step.
  engine::Vec2 current = transform->localPosition().xy();
  // Stacking: whatever moved the object since the last write shifts the anchor too.
  startPosition_ += current - previousPosition_;
  // With an offset of (4, 0) and a turn of 90, t 0.5 gives (2, 0) turned by 45, and t 1 gives the
  // anchor plus (0, 4).
  engine::Vec2 p = startPosition_ + Turned(positionDelta_ * t, t);
  transform->SetLocalPosition({p.x, p.y, 0});
  FaceAlongStep(*transform, current, p);
  previousPosition_ = p;
}

}  // namespace qb
