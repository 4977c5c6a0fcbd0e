#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace qb {

// Feeds the real time since start into a float shader property of a particle system's renderer
// every frame, so the effect's shader animates whatever the time scale.
class UI_ParticleRenderUVUnTimeScale : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> mPs_;
  std::string mPropertyName_;

  // Fields: "mPs_" (a path), "mPropertyName_".
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::Renderer> mRenderer_;
  int mPropertyID_ = 0;
  engine::MaterialPropertyBlock mMaterialPropertyBlock_;
};

}  // namespace qb
