/*
 * Supplies the root's StartAction, which gives no run, and begins each run with both target
 * handles on the same object.
 */
#include "scene/actions/CustomAction.h"

#include <utility>

namespace qb {

std::shared_ptr<CustomActionState> CustomAction::StartAction(SceneObject /*target*/) const { return nullptr; }

CustomActionState::CustomActionState(std::shared_ptr<const CustomAction> action, SceneObject target)
    : target_(target), originalTarget_(target), action_(std::move(action)) {}

}  // namespace qb
