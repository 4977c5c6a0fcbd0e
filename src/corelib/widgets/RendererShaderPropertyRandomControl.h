#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
}

namespace qb {

// Every mChangeTime_ seconds of game time, writes a random whole number from 0 to mMaxVal_ - 1
// into a float shader property of its object's renderer.
class RendererShaderPropertyRandomControl : public engine::Component {
 public:
  std::string mPropertyName_;
  int mMaxVal_ = 1;
  float mChangeTime_ = 0;

  // Fields: "mPropertyName_", "mMaxVal_", "mChangeTime_".
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  float mTimer_ = 0;
  engine::Handle<engine::Renderer> mRenderer_;
  int mPropertyID_ = 0;
  engine::MaterialPropertyBlock mMaterialPropertyBlock_;
};

}  // namespace qb
