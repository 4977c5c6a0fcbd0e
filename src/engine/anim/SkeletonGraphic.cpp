#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Transform.h"

namespace engine {

void SkeletonGraphic::DrawGraphic(DrawContext& context, float groupAlpha) const {
  Mat4 toWorld = transform()->LocalToWorldMatrix() *
                 Mat4::TRS({}, Quat::Identity(), {kCanvasUnitsPerUnit, kCanvasUnitsPerUnit, 1});
  DrawSkeleton(context, toWorld, ColorWithAlpha(groupAlpha));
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
