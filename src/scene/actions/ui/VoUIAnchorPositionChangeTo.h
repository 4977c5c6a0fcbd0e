#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace qb {

// Moves the anchored position of the target's UI rectangle to an end position. It does not
// stack: it ends exactly there whatever moved the rectangle meanwhile.
class VoUIAnchorPositionChangeTo : public VoFiniteTimeAction {
 public:
  VoUIAnchorPositionChangeTo(float duration, engine::Vec2 position)
      : VoFiniteTimeAction(duration), endPosition_(position) {}

  engine::Vec2 PositionEnd() const { return endPosition_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Cannot be reversed: none.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override { return nullptr; }

 private:
  engine::Vec2 endPosition_;
};

class VoUIAnchorPositionChangeToState : public VoFiniteTimeActionState {
 public:
  VoUIAnchorPositionChangeToState(std::shared_ptr<const VoUIAnchorPositionChangeTo> action, SceneObject target);

  void Update(float t) override;

  engine::Vec2 PreviousPosition() const { return previousPosition_; }

 private:
  engine::Handle<engine::RectTransform> trans;
  engine::Vec2 positionDelta_;
  engine::Vec2 startPosition_;
  engine::Vec2 previousPosition_;
};

}  // namespace qb
