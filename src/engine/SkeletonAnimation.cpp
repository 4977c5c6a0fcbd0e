/*
 * Draws and measures a skeleton through its object's world matrix, falling back to empty bounds
 * when the skeleton yields none.
 */
#include "engine/SkeletonAnimation.h"

#include "engine/JsonMath.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"

namespace engine {

Bounds SkeletonAnimation::bounds() const {
  Bounds b;
  return SkeletonBounds(transform()->LocalToWorldMatrix(), b) ? b : EmptyBounds();
}

void SkeletonAnimation::Draw(DrawContext& context) const {
  DrawSkeleton(context, transform()->LocalToWorldMatrix(), tint());
}

void SkeletonAnimation::Deserialize(const Fields& fields) {
  Renderer::Deserialize(fields);
  ReadPlayerFields(fields);
  fields.Read("color", color_);
}

void SkeletonAnimation::Awake() {
  // This comes first, because the colour read from the fields can only be put on a skeleton that
  // exists.
  InitializeFromFields();
  if (skeleton()) skeleton()->color = color_;
}

}  // namespace engine
