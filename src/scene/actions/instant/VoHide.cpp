/*
 * Hides the target while the state is being constructed, so the effect comes with StartAction and
 * needs no update.
 */
#include "scene/actions/instant/VoHide.h"

#include "engine/render/Renderer.h"
#include "scene/actions/instant/VoShow.h"

namespace qb {

std::shared_ptr<CustomActionState> VoHide::StartAction(SceneObject target) const {
  return std::make_shared<VoHideState>(Self<VoHide>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoHide::Reverse() { return std::make_shared<VoShow>(); }

VoHideState::VoHideState(std::shared_ptr<const VoHide> action, SceneObject target)
    : CustomActionInstantState(action, target) {
  if (engine::Renderer* renderer = LiveComponent<engine::Renderer>()) {
    // Red, green and blue are written back unchanged; without a renderer nothing happens.
    engine::Color color = renderer->GetMaterialColor();
    renderer->SetMaterialColor({color.r, color.g, color.b, 0});
  }
}

}  // namespace qb
