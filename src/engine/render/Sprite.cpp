#include "engine/render/Sprite.h"

#include <utility>

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Bitmap> texture, RectInt rect, Vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}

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
