#pragma once
#include <memory>
#include <string>

#include "ActionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace scenetest {

// Small display trees for the opacity, colour and visibility operations.
class DisplayTest : public ActionTest {
 protected:
  engine::GameObject* Child(engine::GameObject* parent, const std::string& name = "child") {
    return engine::GameObject::Create(name, parent->transform());
  }
  engine::SpriteRenderer* Sprite(engine::GameObject* object, float alpha = 1) {
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 1, 1, alpha});
    return sprite;
  }
  // A mesh renderer whose own material has "_Color" of that colour, or no properties at all.
  engine::MeshRenderer* Mesh(engine::GameObject* object, bool withColor, engine::Color color = {1, 1, 1, 1}) {
    auto* mesh = object->AddComponent<engine::MeshRenderer>();
    if (withColor) {
      mesh->SetMaterialColor(color);
    } else {
      mesh->SetSharedMaterial(engine::Material::WithoutProperties("plain"));
    }
    return mesh;
  }
};

}  // namespace scenetest
