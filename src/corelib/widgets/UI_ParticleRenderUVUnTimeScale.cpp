/*
 * Start finds the renderer on the object of mPs_ and turns the property name into an id; Update
 * then writes the clock to that property through a property block. Without a particle system or a
 * renderer, Update does nothing.
 */
#include "corelib/widgets/UI_ParticleRenderUVUnTimeScale.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"

namespace qb {

void UI_ParticleRenderUVUnTimeScale::Start() {
  engine::ParticleSystem* ps = mPs_.Get();
  if (!ps) return;
  mRenderer_ = ps->gameObject()->GetComponent<engine::ParticleSystemRenderer>();
  // Resolved once, so changing mPropertyName_ after Start has no effect.
  mPropertyID_ = engine::MaterialPropertyBlock::PropertyToID(mPropertyName_);
}

void UI_ParticleRenderUVUnTimeScale::Update() {
  engine::Renderer* renderer = mRenderer_.Get();
  if (!renderer) return;
  mMaterialPropertyBlock_.SetFloat(mPropertyID_, static_cast<float>(engine::Time::realtimeSinceStartup()));
  renderer->SetPropertyBlock(mMaterialPropertyBlock_);
}

void UI_ParticleRenderUVUnTimeScale::Deserialize(const engine::Fields& fields) {
  if (fields.Has("mPs_")) mPs_ = fields.ComponentRef<engine::ParticleSystem>("mPs_");
  fields.Read("mPropertyName_", mPropertyName_);
}

}  // namespace qb
