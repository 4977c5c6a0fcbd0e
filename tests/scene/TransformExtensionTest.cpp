/*
 * Exercises destroying the children of a transform, with a filter, a delay or at once, and
 * searching children and ancestors by name. Children are watched through handles, which test false
 * once their object is destroyed. Deferred destruction needs engine frames to take effect, while
 * the immediate form is checked straight after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionFixture.h"
#include "scene/TransformExtension.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Handle;
using qb::TransformExtension;

class TransformExtensionTest : public ActionTest {
 protected:
  // The children are added in order, so the index in the returned vector is also the sibling index
  // at the start.
  std::vector<Handle<GameObject>> MakeChildren(int count) {
    std::vector<Handle<GameObject>> children;
    for (int i = 0; i < count; ++i) children.emplace_back(GameObject::Create("c", object->transform()));
    return children;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step();
  }
};

TEST_F(TransformExtensionTest, FilterPicksEveryOtherChildWalkingFromTheLast) {
  // given five children and a filter that accepts every other call
  auto children = MakeChildren(5);
  // The child is recorded before the count is tested, so calls 1, 3 and 5 accept. Walking from the
  // last of five children, these are indices 4, 2 and 0.
  std::vector<int> visited;
  auto everyOther = [&](engine::Transform* child) {
    visited.push_back(child->GetSiblingIndex());
    return visited.size() % 2 == 1;
  };

  // when
  TransformExtension::DestoryAllChildren(object->transform(), 0, everyOther);
  // Without a delay one frame is enough to carry the destruction out.
  Frames(1);

  // then the walk went from the last child down and destroyed indices 4, 2 and 0
  EXPECT_EQ(visited, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(object->transform()->childCount(), 2);
  EXPECT_TRUE(children[1]);
  EXPECT_TRUE(children[3]);
}

TEST_F(TransformExtensionTest, DelayHoldsTheDestructionBack) {
  // given
  auto children = MakeChildren(2);

  // when every child is destroyed after 0.5 s of game time
  TransformExtension::DestoryAllChildren(object->transform(), 0.5f);
  // Twenty frames must stay below the delay and forty must pass it; at 60 frames a second that is
  // about 0.33 s and 0.67 s against 0.5 s.
  Frames(20);

  // then they live until the delay has passed
  EXPECT_TRUE(children[0]);
  Frames(20);
  EXPECT_FALSE(children[0]);
  EXPECT_FALSE(children[1]);
}

// A null transform gives null from the single searches, an empty list from the list search, and no
// effect from the two destroying calls.
TEST_F(TransformExtensionTest, NoTransformIsIgnored) {
  TransformExtension::DestoryAllChildren(nullptr);
  TransformExtension::DestoryAllChildrenDestroyImmediate(nullptr);
  EXPECT_EQ(TransformExtension::GetChildByName(nullptr, "a", true), nullptr);
  EXPECT_TRUE(TransformExtension::GetChildrenByName(nullptr, "a", true).empty());
  EXPECT_EQ(TransformExtension::GetParentByName(nullptr, "a", true), nullptr);
}

// object
//   a         (first child)
//     b
//       hit   <- deep in the first child's subtree
//   hit       (second child)
//     hit
class TransformSearchTest : public TransformExtensionTest {
 protected:
  // The base set-up makes the object that the tree hangs from, so it has to run first. The order
  // of creation fixes the sibling order the searches depend on.
  void SetUp() override {
    TransformExtensionTest::SetUp();
    auto* a = GameObject::Create("a", object->transform());
    auto* b = GameObject::Create("b", a->transform());
    deep = GameObject::Create("hit", b->transform())->transform();
    direct = GameObject::Create("hit", object->transform())->transform();
    below = GameObject::Create("hit", direct)->transform();
  }
  // Plain pointers into the tree, valid as long as the object and its children live.
  engine::Transform* deep = nullptr;
  engine::Transform* direct = nullptr;
  engine::Transform* below = nullptr;
};

TEST_F(TransformSearchTest, ChildSearchesGoDepthFirstWithRecursionAndOneLevelWithout) {
  engine::Transform* root = object->transform();
  // The deep match wins over the direct child, because the whole subtree of the first child is
  // walked before the second child is looked at.
  EXPECT_EQ(TransformExtension::GetChildByName(root, "hit", true), deep);
  EXPECT_EQ(TransformExtension::GetChildByName(root, "hit", false), direct);
  // Names are compared with their case.
  EXPECT_EQ(TransformExtension::GetChildByName(root, "Hit", true), nullptr);
  // The list keeps the order of the walk, and a match does not end the descent: below is found
  // under direct, which matches too.
  EXPECT_EQ(TransformExtension::GetChildrenByName(root, "hit", true), (std::vector<engine::Transform*>{deep, direct, below}));
  EXPECT_EQ(TransformExtension::GetChildrenByName(root, "hit", false), std::vector<engine::Transform*>{direct});
}

TEST_F(TransformSearchTest, ParentSearchTestsTheDirectParentUnlessRecursive) {
  EXPECT_EQ(TransformExtension::GetParentByName(deep, "b", false)->gameObject()->name(), "b");
  // The object a is the grandparent of deep, so without recursion the search stops at b and finds
  // nothing.
  EXPECT_EQ(TransformExtension::GetParentByName(deep, "a", false), nullptr);
  EXPECT_EQ(TransformExtension::GetParentByName(deep, "a", true)->gameObject()->name(), "a");
  // the nearest ancestor of the name
  EXPECT_EQ(TransformExtension::GetParentByName(below, "hit", true), direct);
}

TEST_F(TransformExtensionTest, ImmediateDestructionHappensInTheCall) {
  auto children = MakeChildren(3);
  // The filter refuses the middle child. No frame is run before the checks, so the other two must
  // be gone when the call returns.
  TransformExtension::DestoryAllChildrenDestroyImmediate(
      object->transform(), [&](engine::Transform* child) { return child->gameObject() != children[1].Get(); });
  EXPECT_FALSE(children[0]);
  EXPECT_TRUE(children[1]);
  EXPECT_FALSE(children[2]);
  EXPECT_EQ(object->transform()->childCount(), 1);
}

}  // namespace
}  // namespace scenetest
