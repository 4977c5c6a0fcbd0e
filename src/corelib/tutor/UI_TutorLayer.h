#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace qb {

class UI_RayIgnore;

// The root of the tutorial layer: the full-screen dimming mask and its touch filter.
// Field: "MaskLayer_" (a path to the mask image's object).
class UI_TutorLayer : public engine::Component {
 public:
  void Deserialize(const engine::Fields& fields) override;
  engine::Image* MaskLayer() const { return MaskLayer_.Get(); }
  UI_RayIgnore* RayIgnore() const { return UI_RayIgnore_.Get(); }
  void SetMaskLayer(engine::Image* mask);
  // The alpha of the mask material's colour, which dims the screen.
  float MaskAlpha() const;
  void SetMaskAlpha(float alpha);

 private:
  engine::Handle<engine::Image> MaskLayer_;
  engine::Handle<UI_RayIgnore> UI_RayIgnore_;
};

}  // namespace qb
