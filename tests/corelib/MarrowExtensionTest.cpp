/*
 * Tests copying a skeleton's presentation between the world component and the canvas component, in
 * both directions. What travels is the skeleton data, the skin and the animation on track 0. The
 * target is named first and need not be initialised, since the copy does that itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "corelib/ext/MarrowExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scene/SkeletonFixture.h"

namespace corelibtest {
namespace {

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonGraphic;

class MarrowExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    nlohmann::json document = scenetest::kTesterSkeleton;
    // The slot needs an attachment, and two skins give it different sprites, so that a skin other
    // than the default can be chosen and recognised.
    document["slots"][0]["attachment"] = "body";
    document["skins"] = {{"default", {{"body", {{"body", {{"sprite", "blue"}}}}}}},
                         {"red", {{"body", {{"body", {{"sprite", "red"}}}}}}}};
    std::string error;
    data = engine::SkeletonData::Parse(document, "tester", error);
    ASSERT_NE(data, nullptr) << error;
  }
  void TearDown() override { engine_.reset(); }

  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<const engine::SkeletonData> data;
};

TEST_F(MarrowExtensionTest, TheWorldAnimationHandsDataSkinAndTrackZeroToTheGraphic) {
  // given a world skeleton in skin "red" playing "once" without looping
  auto* world = GameObject::Create("world")->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(world->Initialize(data));
  world->skeleton()->SetSkin("red");
  // Played without looping on purpose: the copy is expected to loop all the same, so the flag
  // cannot have come from the source.
  world->state()->SetAnimation(0, "once", false);
  auto* graphic = GameObject::Create("ui")->AddComponent<SkeletonGraphic>();

  // when it is copied onto the canvas presentation
  qb::MarrowExtension::CopyDataFrom(*graphic, *world);

  // then the graphic shows the same, looping
  ASSERT_TRUE(graphic->valid());
  // Both components share one data object; the copy does not duplicate it.
  EXPECT_EQ(graphic->skeletonData(), data);
  EXPECT_EQ(graphic->skeleton()->skin()->name, "red");
  EXPECT_EQ(graphic->animationName(), "once");
  EXPECT_TRUE(graphic->state()->GetCurrent(0)->loop());
}

TEST_F(MarrowExtensionTest, NothingOnTrackZeroStartsNothing) {
  auto* graphic = GameObject::Create("ui")->AddComponent<SkeletonGraphic>();
  ASSERT_TRUE(graphic->Initialize(data));
  auto* world = GameObject::Create("world")->AddComponent<SkeletonAnimation>();

  qb::MarrowExtension::CopyDataFrom(*world, *graphic);

  ASSERT_TRUE(world->valid());
  // The source never chose a skin, so the target has none either, although the data contains one
  // named "default".
  EXPECT_EQ(world->skeleton()->skin(), nullptr);
  EXPECT_EQ(world->animationName(), "");
}

}  // namespace
}  // namespace corelibtest
