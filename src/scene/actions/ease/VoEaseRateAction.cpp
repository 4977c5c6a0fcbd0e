/*
 * Feeds eased progress to the inner action's state, and builds the reverse around the inner
 * action's own.
 */
#include "scene/actions/ease/VoEaseRateAction.h"

#include <utility>

#include "scene/actions/ease/VoEaseMath.h"

namespace qb {

std::shared_ptr<CustomActionState> VoEaseRateAction::StartAction(SceneObject target) const {
  return std::make_shared<VoEaseRateActionState>(Self<VoEaseRateAction>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoEaseRateAction::Reverse() {
  auto inner = ReversedInner();
  // Without an inner reverse there is none here either.
  return inner ? std::make_shared<VoEaseRateAction>(std::move(inner), 1 / rate_) : nullptr;
}

// At t = 0.5 the inner state already receives 1 - 2^-5 = 0.96875.
void VoEaseRateActionState::Update(float t) { InnerActionState().Update(VoEaseMath::ExpoOut(t)); }

}  // namespace qb
