/*
 * Hands the run's target to the callback; the base state's Update calls Execute at most once per
 * run.
 */
#include "scene/actions/instant/PelCallFuncN.h"

namespace qb {

std::shared_ptr<CustomActionState> PelCallFuncN::StartAction(SceneObject target) const {
  return std::make_shared<PelCallFuncNState>(Self<PelCallFuncN>(), target);
}

void PelCallFuncNState::Execute() {
  auto action = Template<PelCallFuncN>();
  if (action->CallFunctionN()) action->CallFunctionN()(Target());
}

}  // namespace qb
