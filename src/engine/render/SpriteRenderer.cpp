/*
 * Turns the sprite, its size and its pivot into one local rectangle and hands that to the draw
 * context with the object's matrix. Drawing and bounds share the rectangle, so they agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonMath.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
  if (hasSize_) return size_;
  return sprite_ ? sprite_->size() : Vec2{};
}

void SpriteRenderer::SetSize(Vec2 size) {
  size_ = size;
  hasSize_ = true;
}

Rect SpriteRenderer::LocalRect() const {
  Vec2 s = size();
  Vec2 pivot = sprite_ ? sprite_->pivot() : Vec2{0.5f, 0.5f};
  // Puts the pivot on the local origin: size (2, 4) with pivot (0.5, 0.25) gives (-1, -1, 2, 4).
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Bounds SpriteRenderer::bounds() const { return sprite_ ? RectBounds(LocalRect()) : EmptyBounds(); }

void SpriteRenderer::Draw(DrawContext& context) const {
  // Counted before the early return, so a missing sprite is tallied although nothing is drawn for
  // it.
  context.CountSprite(sprite_.get(), spriteMissing_);
  if (!sprite_) return;
  context.AddRect(transform()->LocalToWorldMatrix(), LocalRect(), sprite_->uvTopLeft(), sprite_->uvBottomRight(),
                  sprite_->texture().get(), color_ * tint(), flipX_, flipY_);
}

void SpriteRenderer::Deserialize(const Fields& fields) {
  Renderer::Deserialize(fields);
  if (fields.Has("sprite")) spriteMissing_ = SpriteAtlas::ReadField(fields, sprite_);
  fields.Read("color", color_);
  Vec2 size;
  if (fields.Read("size", size)) SetSize(size);
  fields.Read("flipX", flipX_);
  fields.Read("flipY", flipY_);
}

}  // namespace engine
