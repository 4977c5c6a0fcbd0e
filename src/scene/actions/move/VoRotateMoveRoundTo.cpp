#include "scene/actions/move/VoRotateMoveRoundTo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"

namespace qb {

namespace {
constexpr float kDipShare = 0.85f;
constexpr float kMaxTurnPerUpdate = 0.3f;  // degrees

// From current towards wanted by at most kMaxTurnPerUpdate degrees.
engine::Quat TurnedTowards(const engine::Quat& current, const engine::Quat& wanted) {
  float dot = std::min(std::fabs(engine::Quat::Dot(current, wanted)), 1.0f);
  if (dot > 0.999999f) return wanted;
  float angle = std::acos(dot) * 2 * engine::kRad2Deg;
  return engine::Quat::SlerpUnclamped(current, wanted, std::min(1.0f, kMaxTurnPerUpdate / angle));
}
}  // namespace

std::shared_ptr<CustomActionState> VoRotateMoveRoundTo::StartAction(SceneObject target) const {
  return std::make_shared<VoRotateMoveRoundToState>(Self<VoRotateMoveRoundTo>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoRotateMoveRoundTo::Reverse() {
  throw std::logic_error("VoRotateMoveRoundTo::Reverse is not implemented");
}

VoRotateMoveRoundToState::VoRotateMoveRoundToState(std::shared_ptr<const VoRotateMoveRoundTo> action,
                                                   SceneObject target)
    : VoRotateRoundToState(action, target),
      radiusOri_(action->RadiusOri()),
      radiusDis_(action->RadiusOri() - action->Radius()) {}

void VoRotateMoveRoundToState::Update(float /*t*/) {
  engine::Transform* transform = LiveTransform();
  if (!transform) return;
  float q = Progress();
  DipRadius(q);
  engine::Vec3 p = PointAt(radiusOri_, q * toAngle_ + fromAngle_);
  transform->SetLocalPosition(p);
  // The current local rotation turned towards the wanted one is set as the world rotation.
  transform->SetRotation(TurnedTowards(transform->localRotation(), FacingAway(p)));
  curTime_ += engine::Time::deltaTime();
}

void VoRotateMoveRoundToState::DipRadius(float progress) {
  if (inTime_ <= 0) {
    // An orbit of no time stands at the end of its path at once.
    radiusOri_ = radius_ + radiusDis_ * (1 - kDipShare) * 1.5f;
    return;
  }
  float d = radiusDis_ * engine::Time::deltaTime() / inTime_;
  if (progress < kDipShare) {
    radiusOri_ += d / -kDipShare;
  } else {
    radiusOri_ += d * 1.5f;
  }
}

}  // namespace qb
