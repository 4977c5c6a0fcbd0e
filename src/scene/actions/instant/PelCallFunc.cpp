/*
 * Fires the template's callback from the run's first update.
 */
#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

std::shared_ptr<CustomActionState> PelCallFunc::StartAction(SceneObject target) const {
  return std::make_shared<PelCallFuncState>(Self<PelCallFunc>(), target);
}

void PelCallFuncState::Update(float /*t*/) {
  if (called_) return;
  // Set before the call, so an update made from inside the callback cannot fire again.
  called_ = true;
  Execute();
}

void PelCallFuncState::Execute() {
  auto action = Template<PelCallFunc>();
  if (action->CallFunction()) action->CallFunction()();
}

}  // namespace qb
