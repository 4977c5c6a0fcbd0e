/*
 * Checks helpers that move transforms, search a hierarchy and remove children. The fixture gives
 * each test its own Engine, and objects are built under parents so that local and world positions,
 * and search orders, can be told apart. Removal has two stages: children leave the parent at once,
 * but the objects live until the engine's next step.
 */
#include "foundation/pelkit/TransformUtil.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec3;
using qb::PelKit::TransformUtil;

namespace {
class TransformUtilTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
};
}  // namespace

TEST_F(TransformUtilTest, PositionTweaks) {
  GameObject* parent = GameObject::Create("parent");
  // A parent away from the origin makes local and world x differ by 10.
  parent->transform()->SetLocalPosition({10, 0, 0});
  GameObject* a = GameObject::Create("a", parent->transform());
  GameObject* b = GameObject::Create("b");
  a->transform()->SetLocalPosition({1, 2, 3});
  b->transform()->SetLocalPosition({4, 5, 6});
  TransformUtil::SwapPositionXY(a->transform(), b->transform());
  // Only x and y change places; each object keeps its own z.
  EXPECT_EQ(a->transform()->localPosition(), (Vec3{4, 5, 3}));
  EXPECT_EQ(b->transform()->localPosition(), (Vec3{1, 2, 6}));
  TransformUtil::SetPositionX(a->transform(), 20, false);  // world x
  // World x 20 minus the parent's 10 leaves local x 10.
  EXPECT_EQ(a->transform()->localPosition(), (Vec3{10, 5, 3}));
  TransformUtil::AddPositionXY(b->transform(), 1, 1);
  EXPECT_EQ(b->transform()->localPosition(), (Vec3{2, 3, 6}));
  TransformUtil::SwapPosition(a->transform(), b->transform());
  EXPECT_EQ(a->transform()->localPosition(), (Vec3{2, 3, 6}));
}

TEST_F(TransformUtilTest, ChildSearchRemovalAndFind) {
  GameObject* root = GameObject::Create("root");
  GameObject* first = GameObject::Create("first", root->transform());
  GameObject* deep = GameObject::Create("target", first->transform());
  GameObject* second = GameObject::Create("second", root->transform());
  GameObject* shallow = GameObject::Create("target", second->transform());
  // The search goes depth first: "first" is searched to the bottom before "second", so its target
  // wins although both lie equally deep.
  EXPECT_EQ(TransformUtil::FindSubChild(root, "target"), deep);  // each child's subtree in order
  EXPECT_EQ(TransformUtil::FindSubChild(root, "second"), second);
  // The cast gives the null pointer a type, so that the call picks the GameObject version.
  EXPECT_EQ(TransformUtil::FindSubChild(static_cast<GameObject*>(nullptr), "x"), nullptr);
  // an inactive object is still found through its root's path
  first->SetActive(false);
  EXPECT_EQ(TransformUtil::Find("root/first"), first->transform());
  EXPECT_EQ(TransformUtil::Find("root"), root->transform());
  EXPECT_EQ(TransformUtil::Find("nowhere/x"), nullptr);
  // removal detaches at once and destroys at the end of the frame
  engine::Transform* keep[] = {second->transform()};
  TransformUtil::RemovePartChildren(root->transform(), keep);
  // Only "second" was on the keep list, so "first" is gone from the parent.
  EXPECT_EQ(root->transform()->childCount(), 1);
  TransformUtil::RemoveAllChildren(root->transform());
  EXPECT_EQ(root->transform()->childCount(), 0);
  // The handle is taken while the object still exists. It turns false after the step although only
  // the ancestor "second" was removed directly, so descendants are destroyed too.
  engine::Handle<GameObject> gone(shallow);
  engine_.Step();
  EXPECT_FALSE(gone);
}
