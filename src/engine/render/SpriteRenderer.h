#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite on its object's transform, tinted by its colour and its material's "_Color".
// No sprite draws nothing.
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    spriteMissing_ = false;
  }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // The drawn size in local units: the sprite's own size unless one was set; (0, 0) without
  // either.
  Vec2 size() const;
  void SetSize(Vec2 size);
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  Bounds bounds() const override;
  void Draw(DrawContext& context) const override;
  // Fields of Renderer, and "sprite" (a name), "atlas" (default "Atlas/bubbles"), "color",
  // "size", "flipX", "flipY".
  void Deserialize(const Fields& fields) override;

 private:
  Rect LocalRect() const;

  std::shared_ptr<Sprite> sprite_;
  bool spriteMissing_ = false;  // the template named a sprite that no atlas holds
  Color color_ = Color::White();
  Vec2 size_;
  bool hasSize_ = false;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
