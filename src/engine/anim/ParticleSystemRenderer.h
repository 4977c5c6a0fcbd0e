#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its object, oldest first, each a square of the
// particle's size showing the sprite (a plain quad without one), tinted by the particle's colour
// and the material's "_Color". Other material colours (such as "_EmissionColor") are stored
// for the game to read.
class ParticleSystemRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    spriteMissing_ = false;
  }

  float sortingFudge() const override { return sortingFudge_; }
  void SetSortingFudge(float fudge) { sortingFudge_ = fudge; }

  Bounds bounds() const override;
  void Draw(DrawContext& context) const override;
  // Fields of Renderer, and "sprite", "atlas" (default "Atlas/bubbles").
  void Deserialize(const Fields& fields) override;

 private:
  const ParticleSystem* system() const;
  template <typename Visit>
  void ForEachQuad(Visit visit) const;

  std::shared_ptr<Sprite> sprite_;
  bool spriteMissing_ = false;  // the template named a sprite that no atlas holds
  float sortingFudge_ = 0;
};

}  // namespace engine
