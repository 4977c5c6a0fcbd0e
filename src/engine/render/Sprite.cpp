#include "engine/render/Sprite.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Keeps a pair of opposite borders inside a span: a border that alone is too wide shrinks to
// the span, and the far one takes what is left.
void ClampPair(int& nearSide, int& farSide, int span) {
  span = std::max(0, span);
  nearSide = std::clamp(nearSide, 0, span);
  farSide = std::clamp(farSide, 0, span - nearSide);
}
}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Bitmap> texture, RectInt rect, Vec2 pivot, float pixelsPerUnit,
               Border border, bool placeholder)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      border_(border),
      placeholder_(placeholder) {
  ClampPair(border_.left, border_.right, rect_.width);
  ClampPair(border_.bottom, border_.top, rect_.height);
}

Rect Sprite::localRect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 Sprite::uvTopLeft() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {};
  return {static_cast<float>(rect_.x) / texture_->width(), static_cast<float>(rect_.y) / texture_->height()};
}

Vec2 Sprite::uvBottomRight() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {1, 1};
  return {static_cast<float>(rect_.x + rect_.width) / texture_->width(),
          static_cast<float>(rect_.y + rect_.height) / texture_->height()};
}

}  // namespace engine
