#pragma once
#include "engine/anim/SkeletonPlayer.h"
#include "engine/render/Renderer.h"

namespace engine {

// A skeleton in the world: drawn as a renderer (sorting layer, order in layer, material tint)
// on its object's transform, one skeleton unit being one world unit.
//
//   auto* anim = GameObject::Create("hint")->AddComponent<SkeletonAnimation>();
//   anim->Initialize("Skeletons/example");
//   anim->SetSortingLayerName("EffectLayer");
//   anim->state()->SetAnimation(0, "stand", true);
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
 public:
  Bounds bounds() const override;
  void Draw(DrawContext& context) const override;
  // Fields of Renderer and of SkeletonPlayer, and "color" (the skeleton's colour).
  void Deserialize(const Fields& fields) override;
  int ExecutionOrder() const override { return -1000; }

 protected:
  void Awake() override;
  void Update() override { Tick(); }

 private:
  Color color_ = Color::White();
};

}  // namespace engine
