#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/pelkit/CustomExtension.h"

namespace {

using engine::GameObject;
using qb::PelKit::CustomExtension;
using qb::PelKit::ThreadSafeRandom;

// A skeleton with one bone that one animation moves by 1 along x in one second.
std::shared_ptr<const engine::SkeletonData> SlideSkeleton() {
  nlohmann::json document = {
      {"bones", {{{"name", "root"}}}},
      {"skins", {{"default", nlohmann::json::object()}, {"red", nlohmann::json::object()}}},
      {"animations",
       {{"slide",
         {{"duration", 1},
          {"bones", {{"root", {{"translate", {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 1}, {"x", 1}, {"y", 0}}}}}}}}}}}}};
  std::string error;
  return engine::SkeletonData::Parse(document, "slide", error);
}

class CustomExtensionDisplayTest : public ::testing::Test {
 protected:
  engine::SkeletonAnimation* AddSkeleton(GameObject* object) {
    auto* animation = object->AddComponent<engine::SkeletonAnimation>();
    animation->Initialize(SlideSkeleton());
    return animation;
  }
  engine::Engine engine_;
};

TEST_F(CustomExtensionDisplayTest, AlphaGoesToTheSkeletonBeforeTheSprite) {
  // given an object with a skeleton and a sprite renderer
  GameObject* object = GameObject::Create("both");
  auto* animation = AddSkeleton(object);
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();

  // when
  CustomExtension::SetAlpha(object, 0.25f);

  // then
  EXPECT_FLOAT_EQ(animation->skeleton()->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(sprite->color().a, 1);
}

TEST_F(CustomExtensionDisplayTest, OnlyTheTopMostCanvasGroupTakesTheAlpha) {
  // given a group holding a group, with a sprite, a skeleton and a text mesh below both
  GameObject* outer = GameObject::Create("outer");
  auto* outerGroup = outer->AddComponent<engine::CanvasGroup>();
  GameObject* inner = GameObject::Create("inner", outer->transform());
  auto* innerGroup = inner->AddComponent<engine::CanvasGroup>();
  auto* sprite = GameObject::Create("sprite", inner->transform())->AddComponent<engine::SpriteRenderer>();
  auto* text = GameObject::Create("text", inner->transform())->AddComponent<engine::TextMesh>();
  auto* animation = AddSkeleton(GameObject::Create("skeleton", inner->transform()));

  // when
  CustomExtension::SetAlpha(outer, 0.5f);

  // then
  EXPECT_FLOAT_EQ(outerGroup->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(innerGroup->alpha(), 1);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
  EXPECT_FLOAT_EQ(text->color().a, 0.5f);
  EXPECT_FLOAT_EQ(animation->skeleton()->alpha(), 0.5f);
}

TEST_F(CustomExtensionDisplayTest, SortingGoesThroughTheSkeletalRenderer) {
  // given a sprite object, and a parent with a skeletal child and a sprite child
  GameObject* spriteOnly = GameObject::Create("sprite");
  spriteOnly->AddComponent<engine::SpriteRenderer>()->SetSortingLayerName("Top");
  GameObject* parent = GameObject::Create("parent");
  auto* animation = AddSkeleton(GameObject::Create("skeleton", parent->transform()));
  auto* sprite = GameObject::Create("s", parent->transform())->AddComponent<engine::SpriteRenderer>();

  // when
  CustomExtension::SetSortingLayer(parent, "EffectLayer");
  CustomExtension::SetSortingOrder(parent, 12);

  // then
  EXPECT_EQ(CustomExtension::GetSortingLayer(spriteOnly), "");
  EXPECT_EQ(CustomExtension::GetSortingLayer(parent), "EffectLayer");
  EXPECT_EQ(animation->sortingOrder(), 12);
  EXPECT_EQ(sprite->sortingLayerName(), "EffectLayer");
  EXPECT_EQ(sprite->sortingOrder(), 0);
}

TEST_F(CustomExtensionDisplayTest, ParticlesStartAndStopDownTheWholeHierarchy) {
  // given an object without a system over an inactive child with one
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  auto* system = child->AddComponent<engine::ParticleSystem>();
  system->SetPlayOnAwake(false);
  system->SetEmissionEnabled(false);
  child->SetActive(false);

  // when
  CustomExtension::PlayParticle(parent);

  // then the child's system plays with its emission on
  EXPECT_TRUE(system->isPlaying());
  EXPECT_TRUE(system->emissionEnabled());
  CustomExtension::StopParticle(parent);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_FALSE(system->emissionEnabled());
}

TEST_F(CustomExtensionDisplayTest, MarrowAnimationsStartAndRestartAtOnce) {
  // given
  GameObject* object = GameObject::Create("object");
  auto* animation = AddSkeleton(object);

  // when set up with a skin and an animation
  CustomExtension::InitMarrowAnim(object, "red", "slide", true);

  // then
  EXPECT_EQ(animation->skeleton()->skin()->name, "red");
  EXPECT_EQ(animation->animationName(), "slide");
  EXPECT_TRUE(animation->loop());

  // when restarted half a second in
  CustomExtension::ShowMarrowAnim(object, "slide", false, 0.5f);

  // then the pose shows it already
  EXPECT_NEAR(animation->skeleton()->FindBone("root")->worldX(), 0.5f, 1e-5f);
  EXPECT_FALSE(animation->state()->GetCurrent(0)->loop());
}

TEST(CustomExtensionTest, RandomIntRangeGrowsWithEveryCall) {
  // the first call can only give 0; the n-th gives a value below n
  EXPECT_EQ(CustomExtension::GetRandomInt(), 0);
  for (int call = 2; call < 200; ++call) {
    int value = CustomExtension::GetRandomInt();
    ASSERT_GE(value, 0);
    ASSERT_LT(value, call);
  }
}

TEST(CustomExtensionTest, ShuffleOfOneElementTakesNoDraw) {
  // given the generator's state
  std::mt19937 before = ThreadSafeRandom::ThisThreadsRandom();
  std::vector<int> one{7};

  // when
  CustomExtension::RandomShuffle(one);

  // then
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_EQ(before, ThreadSafeRandom::ThisThreadsRandom());
}

TEST(CustomExtensionTest, ShuffleKeepsEveryElement) {
  std::vector<int> list(50);
  std::iota(list.begin(), list.end(), 0);
  CustomExtension::RandomShuffle(list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(50);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  EXPECT_NE(list, expected);
}

}  // namespace
