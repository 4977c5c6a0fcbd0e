#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "ManagerFixture.h"
#include "engine/core/Prefab.h"
#include "scene/CCNode.h"
#include "scene/SceneComponents.h"

namespace scenetest {

// An engine with the action manager running and the scene kinds registered, with helpers that
// make nodes in code and from template documents.
class NodeTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    qb::RegisterSceneComponents();
  }

  template <class T = qb::CCNode>
  static T* MakeNode(std::string name = "node") {
    return engine::GameObject::Create(std::move(name))->AddComponent<T>();
  }
  // A copy of a template document, and the copy's component T.
  template <class T = qb::CCNode>
  static T* FromTemplate(const nlohmann::json& document) {
    engine::GameObject* copy = engine::Prefab(document).Instantiate();
    return copy->GetComponent<T>();
  }
};

}  // namespace scenetest
