/*
 * Hands the action's stored object to the callback; the base state's Update limits this to once
 * per run.
 */
#include "scene/actions/instant/PelCallFuncO.h"

namespace qb {

std::shared_ptr<CustomActionState> PelCallFuncO::StartAction(SceneObject target) const {
  return std::make_shared<PelCallFuncOState>(Self<PelCallFuncO>(), target);
}

void PelCallFuncOState::Execute() {
  auto action = Template<PelCallFuncO>();
  if (action->CallFunctionO()) action->CallFunctionO()(action->Object());
}

}  // namespace qb
