/*
 * Start looks up the renderer and property id once, and Update counts a timer down and then pushes
 * a new random value through a property block. Without a renderer, Update does nothing.
 */
#include "corelib/widgets/RendererShaderPropertyRandomControl.h"

#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace qb {

void RendererShaderPropertyRandomControl::Start() {
  mRenderer_ = GetComponent<engine::Renderer>();
  if (mRenderer_) {
    mPropertyID_ = engine::MaterialPropertyBlock::PropertyToID(mPropertyName_);
    mMaterialPropertyBlock_ = {};
  }
  mTimer_ = mChangeTime_;
}

void RendererShaderPropertyRandomControl::Update() {
  engine::Renderer* renderer = mRenderer_.Get();
  if (!renderer) return;
  // The frame that brings the timer to zero or below still returns, so the write follows one frame
  // later; an interval of 0 writes every frame.
  if (mTimer_ > 0) {
    mTimer_ -= engine::Time::deltaTime();
    return;
  }
  mTimer_ = mChangeTime_;
  mMaterialPropertyBlock_.SetFloat(mPropertyID_, static_cast<float>(engine::Random::Range(0, mMaxVal_)));
  renderer->SetPropertyBlock(mMaterialPropertyBlock_);
}

void RendererShaderPropertyRandomControl::Deserialize(const engine::Fields& fields) {
  fields.Read("mPropertyName_", mPropertyName_);
  fields.Read("mMaxVal_", mMaxVal_);
  fields.Read("mChangeTime_", mChangeTime_);
}

}  // namespace qb
