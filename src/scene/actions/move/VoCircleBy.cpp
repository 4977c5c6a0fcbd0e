/*
 * Turns the target around a local centre, with radius and starting angle measured once when the
 * run starts. Updates write absolute positions, so outside moves made during the run are
 * overwritten, not stacked.
 */
#include "scene/actions/move/VoCircleBy.h"

#include <cmath>

namespace qb {

VoCircleBy::VoCircleBy(float duration, engine::Vec2 center, float angle)
    : VoFiniteTimeAction(duration), center_(center), radian_(angle * engine::kDeg2Rad) {}

std::shared_ptr<CustomActionState> VoCircleBy::StartAction(SceneObject target) const {
  return std::make_shared<VoCircleByState>(Self<VoCircleBy>(), target);
}

VoCircleByState::VoCircleByState(std::shared_ptr<const VoCircleBy> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), radian_(action->Radian()), center_(action->Center()) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  engine::Vec3 local = transform->localPosition();
  radius_ = engine::Vec3::Distance(engine::Vec3(center_), local);
  // atan2 keeps the quadrant: an object straight above the centre starts at pi / 2.
  startRadian_ = std::atan2(local.y - center_.y, local.x - center_.x);
}

void VoCircleByState::Update(float t) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  // A positive angle turns from +x towards +y.
  float a = radian_ * t + startRadian_;
  transform->SetLocalPosition({center_.x + radius_ * std::cos(a), center_.y + radius_ * std::sin(a), 0});
}

}  // namespace qb
