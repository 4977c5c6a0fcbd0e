/*
 * Flips the renderer in the state's constructor, so each StartAction toggles once, however many
 * updates follow.
 */
#include "scene/actions/instant/VoToggleVisibility.h"

#include "engine/render/Renderer.h"

namespace qb {

std::shared_ptr<CustomActionState> VoToggleVisibility::StartAction(SceneObject target) const {
  return std::make_shared<VoToggleVisibilityState>(Self<VoToggleVisibility>(), target);
}

VoToggleVisibilityState::VoToggleVisibilityState(std::shared_ptr<const VoToggleVisibility> action, SceneObject target)
    : CustomActionInstantState(action, target) {
  // Two runs in a row restore the first setting.
  if (engine::Renderer* renderer = LiveComponent<engine::Renderer>()) renderer->SetEnabled(!renderer->enabled());
}

}  // namespace qb
