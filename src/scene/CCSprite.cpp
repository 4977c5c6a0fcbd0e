#include "scene/CCSprite.h"

#include "scene/AssetManager.h"

namespace qb {

CCSprite* CCSprite::Create(std::string_view name) {
  engine::GameObject* object = engine::GameObject::Create("CCSprite");
  object->AddComponent<engine::SpriteRenderer>();
  auto* node = object->AddComponent<CCSprite>();
  if (!name.empty()) node->SetSprite(AssetManager::GetInstance().GetSprite(name));
  return node;
}

void CCSprite::OnCreated() {
  EnsureRenderer();
  CCNode::OnCreated();
}

void CCSprite::SetSprite(std::shared_ptr<engine::Sprite> sp) { EnsureRenderer()->SetSprite(std::move(sp)); }

engine::Vec2 CCSprite::size() const { return EnsureRenderer()->size(); }

engine::SpriteRenderer* CCSprite::spriteRenderer() const { return EnsureRenderer(); }

// The renderer is taken when the node is created; a node added to an inactive object is not
// created until the object activates, so the renderer is also looked up (or added) on use.
engine::SpriteRenderer* CCSprite::EnsureRenderer() const {
  if (engine::SpriteRenderer* cached = spriteRenderer_.Get()) return cached;
  engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<engine::SpriteRenderer>();
  spriteRenderer_ = renderer;
  return renderer;
}

}  // namespace qb
