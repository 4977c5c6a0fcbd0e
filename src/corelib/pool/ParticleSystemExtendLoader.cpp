/*
 * Places a copy of the effect template under this object at identity position, rotation and scale,
 * then makes this object what the effect's extension recycles. Without a template it can still
 * hide the object.
 */
#include "corelib/pool/ParticleSystemExtendLoader.h"

#include "corelib/pool/ParticleSystemExtend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace qb {

void ParticleSystemExtendLoader::Awake() {
  if (mInvisibleFirst_) gameObject()->SetActive(false);
  if (!mParticleSystemExtend_) return;
  engine::GameObject* effect = mParticleSystemExtend_->Instantiate(transform());
  effect->transform()->SetLocalPosition({});
  effect->transform()->SetLocalRotation(engine::Quat::Identity());
  effect->transform()->SetLocalScale({1, 1, 1});
  if (auto* extension = effect->GetComponent<ParticleSystemExtend>()) extension->mPoolObject_ = gameObject();
}

}  // namespace qb
