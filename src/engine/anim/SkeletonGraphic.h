#pragma once
#include "engine/anim/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeleton on a canvas: drawn as a UI graphic in hierarchy order, tinted by the graphic's
// colour and the canvas groups above; one skeleton unit is 100 canvas units, so objects that
// follow a bone place themselves at the bone's position × 100.
//
//   auto* g = uiObject->AddComponent<SkeletonGraphic>();
//   g->Initialize("Skeletons/example");
//   g->state()->SetAnimation(0, "show", false);
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  static constexpr float kCanvasUnitsPerUnit = 100.0f;

  void DrawGraphic(DrawContext& context, float groupAlpha) const override;
  // Fields of Graphic and of SkeletonPlayer.
  void Deserialize(const Fields& fields) override;
  int ExecutionOrder() const override { return -1000; }

 protected:
  void Awake() override;
  void Update() override { Tick(); }
};

}  // namespace engine
