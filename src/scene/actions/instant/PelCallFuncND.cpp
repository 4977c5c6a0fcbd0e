/*
 * Hands the run's target and the action's datum to the callback, from the base state's single call
 * of Execute.
 */
#include "scene/actions/instant/PelCallFuncND.h"

namespace qb {

std::shared_ptr<CustomActionState> PelCallFuncND::StartAction(SceneObject target) const {
  return std::make_shared<PelCallFuncNDState>(Self<PelCallFuncND>(), target);
}

void PelCallFuncNDState::Execute() {
  auto action = Template<PelCallFuncND>();
  if (action->CallFunctionND()) action->CallFunctionND()(Target(), action->Data());
}

}  // namespace qb
