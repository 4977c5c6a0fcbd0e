/*
 * Tests the register that binds names to scene objects, and a link component that shows other
 * objects along with its own. Objects enter the register either through a SignSceneObject
 * component when they wake, or by a direct call to the manager. A name has one owner at a time,
 * and the overwrite flag of the newcomer decides whether it may take over.
 */
#include "corelib/registry/GameSignObjectsManager.h"

#include <gtest/gtest.h>

#include "RegistryFixture.h"
#include "corelib/registry/SceneObjectVisibleLink.h"
#include "corelib/registry/SignSceneObject.h"

using qb::GameSignObjectsManager;

namespace {

engine::GameObject* Signed(const char* name, bool overwrite) {
  auto* go = engine::GameObject::Create(name);
  go->SetActive(false);  // fields first, as a template sets them, then awake
  auto* sign = go->AddComponent<qb::SignSceneObject>();
  sign->mSignName_ = "hero";
  sign->mOverwrite_ = overwrite;
  go->SetActive(true);
  return go;
}

}  // namespace

using GameSignObjectsManagerTest = corelibtest::ManagerTest<GameSignObjectsManager>;

TEST_F(GameSignObjectsManagerTest, TheFirstObjectKeepsItsNameWhenARefusedOneGoes) {
  auto* first = Signed("first", true);
  auto* second = Signed("second", false);
  auto* manager = GameSignObjectsManager::GetInstance();
  EXPECT_EQ(manager->GetSignedObject("hero"), first);
  // The refused object must not take the name with it when it goes, because the name belongs to
  // the first.
  engine::DestroyImmediate(second);
  EXPECT_EQ(manager->GetSignedObject("hero"), first);
  engine::DestroyImmediate(first);
  EXPECT_EQ(manager->GetSignedObject("hero"), nullptr);
  EXPECT_EQ(manager->SignSceneObejctCount(), 0);
}

TEST_F(GameSignObjectsManagerTest, OverwriteRebindsAndUnsignForgets) {
  auto* manager = GameSignObjectsManager::GetInstance();
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  EXPECT_TRUE(manager->SignSceneObject("x", a, false));
  EXPECT_FALSE(manager->SignSceneObject("x", b, false));
  // The same call was refused a moment ago; only the overwrite flag differs.
  EXPECT_TRUE(manager->SignSceneObject("x", b, true));
  EXPECT_EQ(manager->GetSignedObject("x"), b);
  manager->UnsignSceneObject("x");
  EXPECT_EQ(manager->GetSignedObject("x"), nullptr);
}

TEST_F(GameSignObjectsManagerTest, VisibleLinkShowsItsObjectsWhenActivated) {
  auto* holder = engine::GameObject::Create("holder");
  holder->SetActive(false);
  auto* linked = engine::GameObject::Create("linked");
  linked->SetActive(false);
  auto* link = holder->AddComponent<qb::SceneObjectVisibleLink>();
  // Filled while the holder is inactive, so the list is complete when activation reads it.
  link->mLinkedObjectList_.push_back(linked);
  holder->SetActive(true);
  EXPECT_TRUE(linked->activeSelf());
  link->On();
  EXPECT_FALSE(linked->activeSelf());
}
