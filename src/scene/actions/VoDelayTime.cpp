/*
 * Makes runs that only let time pass; reversed, a delay is a new one of equal duration.
 */
#include "scene/actions/VoDelayTime.h"

namespace qb {

std::shared_ptr<CustomActionState> VoDelayTime::StartAction(SceneObject target) const {
  return std::make_shared<VoDelayTimeState>(Self<VoDelayTime>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoDelayTime::Reverse() { return std::make_shared<VoDelayTime>(Duration()); }

}  // namespace qb
