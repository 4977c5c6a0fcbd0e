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
  std::vector<int> visited;
  auto everyOther = [&](engine::Transform* child) {
    visited.push_back(child->GetSiblingIndex());
    return visited.size() % 2 == 1;
  };

  // when
  TransformExtension::DestoryAllChildren(object->transform(), 0, everyOther);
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
  Frames(20);

  // then they live until the delay has passed
  EXPECT_TRUE(children[0]);
  Frames(20);
  EXPECT_FALSE(children[0]);
  EXPECT_FALSE(children[1]);
}

TEST_F(TransformExtensionTest, NoTransformIsIgnored) { TransformExtension::DestoryAllChildren(nullptr); }

}  // namespace
}  // namespace scenetest
