#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over its rectangle, tinted by its colour; without a sprite a plain
// rectangle of its colour.
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  // Sizes the rectangle to the sprite's pixels (one canvas unit per sprite pixel at 100 pixels
  // per world unit).
  void SetNativeSize();

  void DrawGraphic(DrawContext& context, float groupAlpha) const override;
  // Fields of Graphic, and "sprite", "atlas" (default "Atlas/bubbles"), "preserveAspect".
  void Deserialize(const Fields& fields) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  bool preserveAspect_ = false;
};

}  // namespace engine
