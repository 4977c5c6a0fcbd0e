/*
 * Enables the target's renderer in the state's constructor, so it takes effect at StartAction,
 * before any update.
 */
#include "scene/actions/instant/VoShow.h"

#include "engine/render/Renderer.h"
#include "scene/actions/instant/VoHide.h"

namespace qb {

std::shared_ptr<CustomActionState> VoShow::StartAction(SceneObject target) const {
  return std::make_shared<VoShowState>(Self<VoShow>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoShow::Reverse() { return std::make_shared<VoHide>(); }

VoShowState::VoShowState(std::shared_ptr<const VoShow> action, SceneObject target)
    : CustomActionInstantState(action, target) {
  // An object without a renderer of its own is skipped silently.
  if (engine::Renderer* renderer = LiveComponent<engine::Renderer>()) renderer->SetEnabled(true);
}

}  // namespace qb
