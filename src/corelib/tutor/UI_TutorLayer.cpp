/*
 * Binds the layer to its mask image and dims the screen through the mask material's colour;
 * without a mask or material the alpha reads 0 and setting it does nothing.
 */
#include "corelib/tutor/UI_TutorLayer.h"

#include "corelib/tutor/UI_RayIgnore.h"
#include "engine/core/Prefab.h"

namespace qb {

void UI_TutorLayer::Deserialize(const engine::Fields& fields) {
  if (auto* mask = fields.ComponentRef<engine::Image>("MaskLayer_")) SetMaskLayer(mask);
}

void UI_TutorLayer::SetMaskLayer(engine::Image* mask) {
  MaskLayer_ = mask;
  // The filter sits on the mask's object, so a new mask brings its own and a null mask clears
  // both.
  UI_RayIgnore_ = mask ? mask->GetComponent<UI_RayIgnore>() : nullptr;
}

float UI_TutorLayer::MaskAlpha() const {
  engine::Image* mask = MaskLayer_.Get();
  return mask && mask->material() ? mask->material()->color().a : 0;
}

void UI_TutorLayer::SetMaskAlpha(float alpha) {
  engine::Image* mask = MaskLayer_.Get();
  if (!mask || !mask->material()) return;
  engine::Color c = mask->material()->color();
  mask->material()->SetColor({c.r, c.g, c.b, alpha});
}

}  // namespace qb
