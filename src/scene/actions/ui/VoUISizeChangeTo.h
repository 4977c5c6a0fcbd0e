#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace qb {

// Changes the size of the target's UI rectangle relative to its anchors to an end size. It does
// not stack.
class VoUISizeChangeTo : public VoFiniteTimeAction {
 public:
  VoUISizeChangeTo(float duration, engine::Vec2 size) : VoFiniteTimeAction(duration), endsize_(size) {}

  engine::Vec2 SizeEnd() const { return endsize_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Cannot be reversed: none.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override { return nullptr; }

 private:
  engine::Vec2 endsize_;
};

class VoUISizeChangeToState : public VoFiniteTimeActionState {
 public:
  VoUISizeChangeToState(std::shared_ptr<const VoUISizeChangeTo> action, SceneObject target);

  void Update(float t) override;

  engine::Vec2 PreviousSize() const { return previousSize_; }

 private:
  engine::Handle<engine::RectTransform> trans;
  engine::Vec2 sizeDelta_;
  engine::Vec2 startSize_;
  engine::Vec2 previousSize_;
};

}  // namespace qb
