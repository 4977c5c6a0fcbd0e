/*
 * Places a player's skeleton in the world through its object's transform, and holds the
 * deserialized colour until Awake has run the initialization that can supply a skeleton.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonMath.h"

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
  InitializeFromFields();
  // Without a skeleton the colour has nothing to go to.
  if (skeleton()) skeleton()->color = color_;
}

}  // namespace engine
