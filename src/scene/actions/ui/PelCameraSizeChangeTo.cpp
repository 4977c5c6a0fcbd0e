/*
 * Changes a camera's orthographic size over a run. The state takes the camera from the action,
 * reads its size once at construction and sets start plus difference times t on each Update while
 * both camera and target are alive.
 */
#include "scene/actions/ui/PelCameraSizeChangeTo.h"

#include "engine/render/Camera.h"

namespace qb {

std::shared_ptr<CustomActionState> PelCameraSizeChangeTo::StartAction(SceneObject target) const {
  return std::make_shared<PelCameraSizeChangeToState>(Self<PelCameraSizeChangeTo>(), target);
}

PelCameraSizeChangeToState::PelCameraSizeChangeToState(std::shared_ptr<const PelCameraSizeChangeTo> action,
                                                       SceneObject target)
    : VoFiniteTimeActionState(action, target), camera(action->Camera()) {
  engine::Camera* view = camera.Get();
  // Leaves start and difference at 0. Update repeats the test because either object can go away
  // during the run.
  if (!view || !LiveTarget()) return;
  startSize_ = previousSize_ = view->orthographicSize();
  sizeDelta_ = action->SizeEnd() - startSize_;
}

void PelCameraSizeChangeToState::Update(float t) {
  engine::Camera* view = camera.Get();
  if (!view || !LiveTarget()) return;
  // From size 5 to 8, t = 0.5 gives 5 + 3 * 0.5 = 6.5.
  previousSize_ = startSize_ + sizeDelta_ * t;
  view->SetOrthographicSize(previousSize_);
}

}  // namespace qb
