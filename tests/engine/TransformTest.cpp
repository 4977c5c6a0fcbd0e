/*
 * Checks the transform hierarchy: how local values combine into world values and back, how
 * reparenting treats them, and how children are found and ordered. Expected positions are worked
 * out by hand and compared within a small tolerance. Where a call is meant to be refused, the log
 * sink is swapped for a silent one and put back afterwards.
 */
#include "engine/core/Transform.h"

#include "EngineFixture.h"
#include "ExpectNear.h"
#include "engine/core/Log.h"

using engine::GameObject;
using engine::Quat;
using enginetest::EngineTest;
using enginetest::ExpectNear;

TEST_F(EngineTest, WorldValuesComposeThroughParents) {
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetLocalPosition({5, 5, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("c", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});

  // Scale, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to
  // (0, 2, 0) and moves by (5, 5, 0).
  ExpectNear(child->transform()->position(), {5, 7, 0}, 1e-4f);
  ExpectNear(child->transform()->lossyScale(), {2, 2, 1}, 1e-4f);
  EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3f);

  child->transform()->SetPosition({3, 5, 0});
  // The same steps undone: (3, 5, 0) less the parent's position is (-2, 0, 0), turned back it is
  // (0, 2, 0), and halved (0, 1, 0).
  ExpectNear(child->transform()->localPosition(), {0, 1, 0}, 1e-4f);
  ExpectNear(child->transform()->InverseTransformPoint({3, 5, 0}), {0, 0, 0}, 1e-4f);
}

TEST_F(EngineTest, EulerAnglesReadBackInZeroTo360) {
  auto* t = GameObject::Create("t")->transform();
  t->SetLocalEulerAngles({0, 0, -90});
  EXPECT_NEAR(t->localEulerAngles().z, 270, 1e-3f);
  t->SetLocalEulerAngles({10, 20, 30});
  ExpectNear(t->localEulerAngles(), {10, 20, 30}, 1e-4f);
}

TEST_F(EngineTest, ZeroDepthScaleKeepsTheInverseDefined) {
  auto* t = GameObject::Create("t")->transform();
  t->SetLocalPosition({1, 2, 0});
  t->SetLocalScale({3, 4, 0});
  // x is (4 - 1) / 3 and y is (6 - 2) / 4. Dividing z by its zero scale would give no number, so
  // it has to come out as 0.
  ExpectNear(t->InverseTransformPoint({4, 6, 0}), {1, 1, 0}, 1e-4f);
}

TEST_F(EngineTest, ReparentingKeepsWorldOrLocalValues) {
  GameObject* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({10, 0, 0});
  GameObject* kept = GameObject::Create("kept");
  kept->transform()->SetLocalPosition({1, 1, 0});
  GameObject* local = GameObject::Create("local");
  local->transform()->SetLocalPosition({1, 1, 0});

  // Keeping the world position means the local x becomes 1 - 10 = -9; the other object keeps its
  // local 1 and lands at 11.
  kept->transform()->SetParent(a->transform(), true);
  local->transform()->SetParent(a->transform(), false);
  ExpectNear(kept->transform()->position(), {1, 1, 0}, 1e-4f);
  ExpectNear(local->transform()->position(), {11, 1, 0}, 1e-4f);
  EXPECT_EQ(a->transform()->childCount(), 2);

  // Detaching makes it a root again but leaves it in the same scene.
  kept->transform()->SetParent(nullptr);
  EXPECT_EQ(a->transform()->childCount(), 1);
  EXPECT_EQ(kept->scene(), a->scene());
}

TEST_F(EngineTest, ChildLookupsAndSiblingOrder) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", root->transform());
  GameObject* deep = GameObject::Create("deep", b->transform());

  EXPECT_EQ(root->transform()->Find("b/deep"), deep->transform());
  EXPECT_EQ(root->transform()->Find("b/none"), nullptr);
  // SetSink hands back the sink it replaces, which has to be restored or later log lines would be
  // lost.
  auto sink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  EXPECT_EQ(root->transform()->GetChild(5), nullptr);  // out of range is an error, not a crash
  engine::Log::SetSink(sink);

  b->transform()->SetSiblingIndex(-3);  // clamps
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  // Too large an index means the last place, which is 1 with two children.
  a->transform()->SetSiblingIndex(9999);
  EXPECT_EQ(root->transform()->GetChild(1), a->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

TEST_F(EngineTest, RefusesACycle) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  auto sink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  // b is already a child of a, so accepting this would make a its own ancestor and walks up the
  // parents would not end.
  a->transform()->SetParent(b->transform());
  engine::Log::SetSink(sink);
  EXPECT_EQ(a->transform()->parent(), nullptr);
}
