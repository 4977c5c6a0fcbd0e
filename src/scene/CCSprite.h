#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/CCNode.h"

namespace qb {

// A node that draws one sprite. Its object always carries a sprite renderer: the node adds one
// when the object has none.
class CCSprite : public CCNode {
 public:
  // A new object named "CCSprite" with the bubbles atlas's sprite of that name (none for an
  // empty or unknown name; the asset manager must have loaded).
  static CCSprite* Create(std::string_view name = "");

  void SetSprite(std::shared_ptr<engine::Sprite> sp);
  // The renderer's drawn size.
  engine::Vec2 size() const;
  engine::Vec2 GetContentSize() const { return size(); }
  engine::SpriteRenderer* spriteRenderer() const;

 protected:
  void OnCreated() override;

 private:
  engine::SpriteRenderer* EnsureRenderer() const;

  mutable engine::Handle<engine::SpriteRenderer> spriteRenderer_;
};

}  // namespace qb
