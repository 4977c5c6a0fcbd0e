#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace qb {

// Carries an effect template as its child, so that the effect's stop recycles, hides or
// destroys this whole object.
class ParticleSystemExtendLoader : public engine::Component {
 public:
  std::shared_ptr<engine::Prefab> mParticleSystemExtend_;
  bool mInvisibleFirst_ = false;

 protected:
  void Awake() override;
};

}  // namespace qb
