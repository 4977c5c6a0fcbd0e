/*
 * Starts runs of an ease with a caller's curve, and reverses it by wrapping.
 */
#include "scene/actions/ease/VoEaseCustom.h"

#include "scene/actions/composite/VoReverseTime.h"

namespace qb {

std::shared_ptr<CustomActionState> VoEaseCustom::StartAction(SceneObject target) const {
  return std::make_shared<VoEaseCustomState>(Self<VoEaseCustom>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoEaseCustom::Reverse() {
  // shared_from_this needs this ease to be owned by a shared_ptr already.
  return std::make_shared<VoReverseTime>(std::static_pointer_cast<VoEaseCustom>(shared_from_this()));
}

}  // namespace qb
