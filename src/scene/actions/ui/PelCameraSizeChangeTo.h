#pragma once
#include "engine/core/Object.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace engine {
class Camera;
}  // namespace engine

namespace qb {

// Zooms a camera: its orthographic size goes to an end size. The camera is the scene's; the
// target is only the live object the run is filed under.
class PelCameraSizeChangeTo : public VoFiniteTimeAction {
 public:
  PelCameraSizeChangeTo(float duration, float size, engine::Camera* camera)
      : VoFiniteTimeAction(duration), camera_(camera), endsize_(size) {}

  float SizeEnd() const { return endsize_; }
  const engine::Handle<engine::Camera>& Camera() const { return camera_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // The template knows no start size to go back to: none, as the UI size actions.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override { return nullptr; }

 private:
  engine::Handle<engine::Camera> camera_;
  float endsize_;
};

class PelCameraSizeChangeToState : public VoFiniteTimeActionState {
 public:
  PelCameraSizeChangeToState(std::shared_ptr<const PelCameraSizeChangeTo> action, SceneObject target);

  void Update(float t) override;

  float PreviousSize() const { return previousSize_; }

 private:
  engine::Handle<engine::Camera> camera;
  float sizeDelta_ = 0;
  float startSize_ = 0;
  float previousSize_ = 0;
};

}  // namespace qb
