/*
 * Draws a player's skeleton as a canvas graphic, scaling skeleton units up to canvas units and
 * passing on the group's alpha.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Transform.h"
#include "engine/render/GreyBitmaps.h"

namespace engine {

void SkeletonGraphic::DrawGraphic(DrawContext& context, float groupAlpha) const {
  // The scale applies before the object's transform: a skeleton point (1.5, 2) becomes (150, 200)
  // in local canvas units.
  Mat4 toWorld = transform()->LocalToWorldMatrix() *
                 Mat4::TRS({}, Quat::Identity(), {kCanvasUnitsPerUnit, kCanvasUnitsPerUnit, 1});
  bool grey = material() && material()->name() == GreyBitmaps::kGreyMaterialName;
  DrawSkeleton(context, toWorld, ColorWithAlpha(groupAlpha), grey);
}

void SkeletonGraphic::Deserialize(const Fields& fields) {
  Graphic::Deserialize(fields);
  ReadPlayerFields(fields);
}

void SkeletonGraphic::Awake() {
  Graphic::Awake();
  InitializeFromFields();
}

}  // namespace engine
