/*
 * Starts a run of the base elastic ease by creating its state.
 */
#include "scene/actions/ease/VoEaseElastic.h"

namespace qb {

std::shared_ptr<CustomActionState> VoEaseElastic::StartAction(SceneObject target) const {
  return std::make_shared<VoEaseElasticState>(Self<VoEaseElastic>(), target);
}

}  // namespace qb
