/*
 * Runs an orbit on the state's own clock: each update turns elapsed time into a share, the share
 * into an angle, and the angle into a local position and rotation. Progress, PointAt and
 * FacingAway are also the building blocks of the derived VoRotateMoveRoundToState, which supplies
 * its own radius.
 */
#include "scene/actions/move/VoRotateRoundTo.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "scene/actions/ClockProgress.h"

namespace qb {

std::shared_ptr<CustomActionState> VoRotateRoundTo::StartAction(SceneObject target) const {
  return std::make_shared<VoRotateRoundToState>(Self<VoRotateRoundTo>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoRotateRoundTo::Reverse() {
  throw std::logic_error("VoRotateRoundTo::Reverse is not implemented");
}

VoRotateRoundToState::VoRotateRoundToState(std::shared_ptr<const VoRotateRoundTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target),
      center_(action->Center()),
      fromAngle_(action->StartAngle()),
      toAngle_(action->AngleDuration()),
      radius_(action->Radius()),
      inTime_(action->GivenDuration()) {}

void VoRotateRoundToState::Update(float /*t*/) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  // toAngle_ is a sweep, not an end angle: from 90 through 180 degrees, half the time gives 180,
  // which at radius 2 is the centre plus (-2, 0).
  engine::Vec3 p = PointAt(radius_, Progress() * toAngle_ + fromAngle_);
  transform->SetLocalPosition(p);
  transform->SetLocalRotation(FacingAway(p));
  // The clock moves on after the write, so the first update uses a time of 0. It stands still
  // while there is no live transform.
  curTime_ += engine::Time::deltaTime();
}

float VoRotateRoundToState::Progress() const { return detail::ClockProgress(curTime_, inTime_); }

engine::Vec3 VoRotateRoundToState::PointAt(float radius, float angle) const {
  float a = angle * engine::kDeg2Rad;
  return {center_.x + radius * std::cos(a), center_.y + radius * std::sin(a), 0};
}

engine::Quat VoRotateRoundToState::FacingAway(engine::Vec3 p) const {
  // The angle comes from the point itself, so the facing fits whatever radius the point was made
  // with.
  return engine::Quat::AngleAxis(std::atan2(p.y - center_.y, p.x - center_.x) * engine::kRad2Deg, {0, 0, 1});
}

}  // namespace qb
