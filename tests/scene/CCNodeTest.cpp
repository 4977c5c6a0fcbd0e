#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "NodeFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/CCSprite.h"
#include "scene/actions/move/VoMoveBy.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using qb::CCNode;

class CCNodeTest : public NodeTest {};

TEST_F(CCNodeTest, NodeMadeInCodeStartsWithItsDefaults) {
  // when
  CCNode* node = CCNode::Create();

  // then
  EXPECT_EQ(node->gameObject()->name(), "CCNode");
  EXPECT_EQ(node->GetScale(), 1);
  EXPECT_EQ(node->GetTag(), 0);
  EXPECT_EQ(node->GetSortingLayerName(), "Default");
  EXPECT_EQ(node->GetSortingOrder(), 0);
  EXPECT_EQ(node->GetLocalZOrder(), 0);
}

TEST_F(CCNodeTest, TemplateRendererSettingsWinOverTheNodeDefaults) {
  // given a template whose renderer sits in another layer with order 5, and a tagged node
  nlohmann::json document = {
      {"name", "piece"},
      {"components",
       {{{"type", "SpriteRenderer"}, {"fields", {{"sortingLayer", "EffectLayer"}, {"sortingOrder", 5}}}},
        {{"type", "CCNode"}, {"fields", {{"_tag", 7}, {"_scale", 0.5}}}}}}};

  // when
  CCNode* node = FromTemplate(document);

  // then
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetSortingLayerName(), "EffectLayer");
  EXPECT_EQ(node->GetSortingOrder(), 5);
  EXPECT_EQ(node->GetTag(), 7);
  EXPECT_EQ(node->GetScale(), 0.5f);
}

struct AddChildCase {
  const char* name;
  bool withZOrder;
  int zOrder;
  int order;
  const char* layer;
  const char* expectedLayer;
  int expectedOrder;
};

TEST_F(CCNodeTest, AddChildCascadesLayerAndOrder) {
  const AddChildCase cases[] = {
      {"plain", false, 0, 0, "Default", "A", 7},
      {"layer given, order 0 means the parent's", true, 3, 0, "B", "B", 7},
      {"order given, Default means the parent's layer", true, 3, 2, "Default", "A", 2},
  };
  for (const AddChildCase& c : cases) {
    SCOPED_TRACE(c.name);
    // given a parent in layer A with order 7 and a child with a renderer
    CCNode* parent = MakeNode();
    parent->SetSortingLayerName("A");
    parent->SetSortingOrder(7);
    auto* child = MakeNode<qb::CCSprite>("child");

    // when
    if (c.withZOrder)
      parent->AddChild(child, c.zOrder, c.order, c.layer);
    else
      parent->AddChild(child, c.layer);

    // then the node and its renderer take the cascade
    EXPECT_EQ(child->GetParent(), parent);
    EXPECT_EQ(child->GetSortingLayerName(), c.expectedLayer);
    EXPECT_EQ(child->GetSortingOrder(), c.expectedOrder);
    EXPECT_EQ(child->spriteRenderer()->sortingLayerName(), c.expectedLayer);
    EXPECT_EQ(child->spriteRenderer()->sortingOrder(), c.expectedOrder);
    if (c.withZOrder) {
      EXPECT_EQ(child->GetLocalZOrder(), c.zOrder);
      EXPECT_FLOAT_EQ(child->transform()->localPosition().z, -0.0003f);
    }
  }
}

TEST_F(CCNodeTest, ChildWithTheCascadeOffKeepsItsLayerAndShieldsItsSubtree) {
  // given a child with the layer cascade off, holding a grandchild node
  CCNode* parent = MakeNode();
  CCNode* child = MakeNode("child");
  CCNode* grandchild = MakeNode("grandchild");
  child->SetSortingLayerName("Own");
  child->AddChild(grandchild);
  child->SetCascadeSortingLayerEnabled(false);

  // when
  parent->AddChild(child);
  parent->SetSortingLayerName("A");
  parent->SetSortingOrder(4);

  // then the layer stops at the child, the order still flows down
  EXPECT_EQ(child->GetSortingLayerName(), "Own");
  EXPECT_EQ(grandchild->GetSortingLayerName(), "Own");
  EXPECT_EQ(child->GetSortingOrder(), 4);
  EXPECT_EQ(grandchild->GetSortingOrder(), 4);
}

TEST_F(CCNodeTest, ObjectWithoutNodeStopsTheCascades) {
  // given a grandchild node below a plain object
  CCNode* parent = MakeNode();
  GameObject* plain = GameObject::Create("plain", parent->transform());
  CCNode* grandchild = GameObject::Create("grandchild", plain->transform())->AddComponent<CCNode>();

  // when
  parent->SetSortingLayerName("A");
  parent->SetSortingOrder(9);

  // then
  EXPECT_EQ(grandchild->GetSortingLayerName(), "Default");
  EXPECT_EQ(grandchild->GetSortingOrder(), 0);
}

TEST_F(CCNodeTest, ZOrderSurvivesTheRoundTripAndTheMoves) {
  CCNode* node = MakeNode();
  // every z-order the board uses reads back as set, also those whose product rounds below
  for (int z = -1000; z <= 1000; ++z) {
    node->SetLocalZOrder(z);
    ASSERT_EQ(node->GetLocalZOrder(), z);
  }
  // moving keeps the z-order
  node->SetLocalZOrder(4);
  node->SetPosition(10, 20);
  EXPECT_EQ(node->GetLocalZOrder(), 4);
  node->SetWorldPosition({-3, 2});
  EXPECT_EQ(node->GetLocalZOrder(), 4);
  EXPECT_EQ(node->GetPosition(), Vec2(-3, 2));
}

TEST_F(CCNodeTest, VectorScaleKeepsTheUniformScale) {
  // given
  CCNode* node = MakeNode();
  node->SetScale(2.0f);

  // when
  node->SetScale(Vec2{3, 4});

  // then
  EXPECT_EQ(node->transform()->localScale(), Vec3(3, 4, 0));
  EXPECT_EQ(node->GetScale(), 2);
}

TEST_F(CCNodeTest, VisibilityIsTheNodesOwnFlag) {
  // given a node under an inactive parent
  CCNode* parent = MakeNode();
  CCNode* child = MakeNode("child");
  parent->AddChild(child);
  parent->SetVisible(false);

  // then the child still counts as visible; hiding it is its own flag
  EXPECT_FALSE(parent->IsVisible());
  EXPECT_TRUE(child->IsVisible());
  child->SetVisible(false);
  EXPECT_FALSE(child->IsVisible());
}

TEST_F(CCNodeTest, OpacityReachesEverySpriteBelowAPlainNode) {
  // given a node with a sprite child and a sprite grandchild
  CCNode* node = MakeNode();
  auto* child = MakeNode<qb::CCSprite>("child");
  auto* grandchild = MakeNode<qb::CCSprite>("grandchild");
  node->AddChild(child);
  child->AddChild(grandchild);

  // when
  node->SetOpacity(51);

  // then
  EXPECT_FLOAT_EQ(child->spriteRenderer()->color().a, 0.2f);
  EXPECT_FLOAT_EQ(grandchild->spriteRenderer()->color().a, 0.2f);
}

TEST_F(CCNodeTest, SpaceConversions) {
  // given a node at world (5, 5), rotated by 90 degrees and scaled by 2
  CCNode* node = MakeNode();
  node->SetPosition(5, 5);
  node->SetRotation(90);
  node->SetScale(2.0f);

  // then world space ignores rotation and scale; node space applies the full inverse
  Vec2 world = node->ConvertToWorldSpace({1, 0});
  EXPECT_FLOAT_EQ(world.x, 6);
  EXPECT_FLOAT_EQ(world.y, 5);
  Vec2 local = node->ConvertToNodeSpace({5, 7});
  EXPECT_NEAR(local.x, 1, 1e-5f);
  EXPECT_NEAR(local.y, 0, 1e-5f);
  EXPECT_NEAR(node->GetRotation(), 90, 1e-3f);
}

TEST_F(CCNodeTest, RemoveFromParentStopsActionsAtOnce) {
  // given a node with a running move
  CCNode* node = MakeNode();
  node->RunAction(std::make_shared<qb::VoMoveBy>(1.0f, 5.0f, 0.0f));
  Frame();
  ASSERT_EQ(node->GetNumberOfRunningActions(), 1);
  engine::Handle<GameObject> object = node->gameObject();

  // when
  node->RemoveFromParent();

  // then the move is gone at once, the object at the end of the frame
  EXPECT_EQ(Running(object.Get()), 0);
  EXPECT_TRUE(object);
  Frame();
  EXPECT_FALSE(object);
}

TEST_F(CCNodeTest, RemoveAllChildrenDestroysEveryChildAndKeepsTheNode) {
  // given
  CCNode* parent = MakeNode();
  for (int i = 0; i < 3; ++i) parent->AddChild(MakeNode("child"));

  // when
  parent->RemoveAllChildren();
  Frame();

  // then
  EXPECT_EQ(parent->transform()->childCount(), 0);
  EXPECT_TRUE(engine::Handle<GameObject>(parent->gameObject()));
}

TEST_F(CCNodeTest, ActionsRunThroughTheNode) {
  // given
  CCNode* node = MakeNode();
  auto move = std::make_shared<qb::VoMoveBy>(1.0f, 5.0f, 0.0f);
  move->SetTag(7);

  // when
  auto returned = node->RunAction(move);
  node->RunActions({std::make_shared<qb::VoMoveBy>(0.5f, 1.0f, 0.0f),
                    std::make_shared<qb::VoMoveBy>(0.5f, 1.0f, 0.0f)});

  // then the two-action list runs as one sequence beside the move
  EXPECT_EQ(returned, move);
  EXPECT_EQ(node->GetNumberOfRunningActions(), 2);
  EXPECT_EQ(node->GetActionByTag(7), move);
  EXPECT_EQ(node->GetActionByTag(8), nullptr);
  node->StopActionByTag(7);
  EXPECT_EQ(node->GetNumberOfRunningActions(), 1);
  node->StopAllAction();
  EXPECT_EQ(node->GetNumberOfRunningActions(), 0);
}

TEST_F(CCNodeTest, ChildLookupsByParentIndexAndName) {
  // given a parent with a node child, whose child is named "b", and a plain child
  CCNode* parent = MakeNode();
  CCNode* a = MakeNode("a");
  CCNode* b = MakeNode("b");
  parent->AddChild(a);
  a->AddChild(b);
  GameObject::Create("plain", parent->transform());

  // then
  EXPECT_EQ(parent->GetParent(), nullptr);
  EXPECT_EQ(b->GetParent(), a);
  EXPECT_EQ(parent->GetChildByIndex<CCNode>(0), a);
  EXPECT_EQ(parent->GetChildByIndex<CCNode>(1), nullptr);
  EXPECT_EQ(parent->GetChildByIndex<CCNode>(5), nullptr);
  EXPECT_EQ(parent->GetChildByName<CCNode>("a/b"), b);
  EXPECT_EQ(parent->GetChildByName<CCNode>("b"), nullptr);
  EXPECT_EQ(parent->GetChildByName<qb::CCSprite>("a"), nullptr);
}

TEST_F(CCNodeTest, GetChildByTagFindsTheFirstChildInChildOrder) {
  // given two children tagged 3, a sprite tagged 3 and a grandchild tagged 4
  CCNode* parent = MakeNode();
  CCNode* first = MakeNode("first");
  CCNode* second = MakeNode("second");
  auto* sprite = MakeNode<qb::CCSprite>("sprite");
  CCNode* grandchild = MakeNode("grandchild");
  for (CCNode* child : {first, second, static_cast<CCNode*>(sprite)}) {
    parent->AddChild(child);
    child->SetTag(3);
  }
  first->AddChild(grandchild);
  grandchild->SetTag(4);

  // then
  EXPECT_EQ(parent->GetChildByTag<CCNode>(3), first);
  EXPECT_EQ(parent->GetChildByTag<qb::CCSprite>(3), sprite);
  EXPECT_EQ(parent->GetChildByTag<CCNode>(4), nullptr);
  second->transform()->SetAsFirstSibling();
  EXPECT_EQ(parent->GetChildByTag<CCNode>(3), second);
  second->SetTag(-1);
  first->transform()->SetParent(nullptr);
  EXPECT_EQ(parent->GetChildByTag<CCNode>(3), sprite);
}

// A board cell's tag has about one node: its nodes leave and come back one at a time, the
// earliest first too, and each lookup finds the one left.
TEST_F(CCNodeTest, GetChildByTagFindsTheNodeLeftAsATagsNodesComeAndGo) {
  CCNode* parent = MakeNode();
  std::vector<CCNode*> children;
  for (const char* name : {"a", "b", "c"}) {
    CCNode* child = MakeNode(name);
    parent->AddChild(child);
    child->SetTag(5);
    children.push_back(child);
  }
  CCNode* a = children[0];
  CCNode* b = children[1];
  CCNode* c = children[2];

  a->SetTag(6);
  EXPECT_EQ(parent->GetChildByTag<CCNode>(5), b);
  b->SetTag(6);
  EXPECT_EQ(parent->GetChildByTag<CCNode>(5), c);
  EXPECT_EQ(parent->GetChildByTag<CCNode>(6), a);
  a->SetTag(7);
  EXPECT_EQ(parent->GetChildByTag<CCNode>(6), b);
  engine::DestroyImmediate(c->gameObject());
  EXPECT_EQ(parent->GetChildByTag<CCNode>(5), nullptr);
  b->SetTag(5);
  EXPECT_EQ(parent->GetChildByTag<CCNode>(5), b);
  EXPECT_EQ(parent->GetChildByTag<CCNode>(6), nullptr);
}

// The index must answer exactly what a walk over the children would, whatever happened to the
// nodes: tag changes, reparenting through the transform, reordering and destruction.
TEST_F(CCNodeTest, GetChildByTagAgreesWithAWalkOverTheChildren) {
  std::mt19937 random(12345);
  std::vector<CCNode*> parents{MakeNode("p0"), MakeNode("p1")};
  std::vector<engine::Handle<CCNode>> nodes;
  for (int i = 0; i < 120; ++i) {
    CCNode* node = MakeNode("n");
    parents[i % 2]->AddChild(node);
    node->SetTag(static_cast<int>(random() % 12) - 1);
    nodes.emplace_back(node);
  }
  auto walk = [](const CCNode* parent, int tag) -> CCNode* {
    for (const engine::Transform* child : parent->transform()->children())
      if (auto* node = child->gameObject()->GetComponent<CCNode>(); node && node->GetTag() == tag) return node;
    return nullptr;
  };
  for (int round = 0; round < 300; ++round) {
    CCNode* node = nodes[random() % nodes.size()].Get();
    if (!node) continue;
    switch (random() % 4) {
      case 0: node->SetTag(static_cast<int>(random() % 12) - 1); break;
      case 1: node->transform()->SetParent(parents[random() % 2]->transform(), false); break;
      case 2: node->transform()->SetSiblingIndex(static_cast<int>(random() % 60)); break;
      case 3: engine::DestroyImmediate(node->gameObject()); break;
    }
    for (const CCNode* parent : parents)
      for (int tag = -1; tag <= 11; ++tag) ASSERT_EQ(parent->GetChildByTag<CCNode>(tag), walk(parent, tag));
  }
}

}  // namespace
}  // namespace scenetest
