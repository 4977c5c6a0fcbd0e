/*
 * Exercises CCMarrow nodes built from skeleton templates that the fixture writes to temporary
 * resources and loads through the AssetManager. A test creates a node, runs one frame so that its
 * start is behind it, sets an animation and lets frames pass, then checks what the listeners, the
 * tied nodes or the sound hook received. The asset cache and the sound hook are shared beyond a
 * single test, so the fixture resets both around each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NodeFixture.h"
#include "SkeletonFixture.h"
#include "TempResources.h"
#include "engine/anim/Skeleton.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/EventSoundHook.h"

namespace scenetest {
namespace {

using engine::Vec2;
using engine::Vec3;
using qb::CCMarrow;
using qb::CCNode;

class CCMarrowTest : public NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    // The files have to exist before Load runs below, since the cached templates come from that
    // call. The two under "Elsewhere" stay out of the cached folder and serve the fallback by
    // resource path.
    resources_ = std::make_unique<TempResources>("marrow");
    resources_->Write("Skeletons/tester", kTesterSkeleton);
    resources_->Write("Prefabs/Marrow/tester", SkeletalTemplate("tester", "SkeletonAnimation", "CCMarrow"));
    resources_->Write("Elsewhere/loose", SkeletalTemplate("loose", "SkeletonAnimation", "CCMarrow"));
    resources_->Write("Elsewhere/plain", {{"name", "plain"}, {"components", {{{"type", "CCNode"}}}}});
    qb::AssetManager::ResetForTests();
    qb::AssetManager::GetInstance().Load();
    // Records each request as name@interval. std::to_string prints six decimals, so an interval of
    // 0 becomes "@0.000000".
    qb::EventSoundHook::SetPlayer([this](const std::string& name, float interval) {
      sounds.push_back(name + "@" + std::to_string(interval));
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it is cleared before anything it could reach is torn
    // down.
    qb::EventSoundHook::SetPlayer(nullptr);
    qb::AssetManager::ResetForTests();
    resources_.reset();
    NodeTest::TearDown();
  }
  // A node from the cached template, with its first frame (its start) behind it.
  CCMarrow* Started() {
    CCMarrow* node = CCMarrow::Create("tester");
    Frame();
    return node;
  }

  std::unique_ptr<TempResources> resources_;
  std::vector<std::string> sounds;
};

TEST_F(CCMarrowTest, CreateCopiesTheCachedTemplateOrFallsBackToAResource) {
  CCMarrow* cached = CCMarrow::Create("tester");
  CCMarrow* loaded = CCMarrow::Create("Elsewhere/loose");

  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->gameObject()->name(), "tester");
  EXPECT_NE(cached->skeletonAnimation()->skeleton(), nullptr);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->gameObject()->name(), "Elsewhere/loose");
  // Null has two causes here: "missing" has no file at all, while "Elsewhere/plain" loads but
  // carries a CCNode instead of a CCMarrow.
  EXPECT_EQ(CCMarrow::Create("missing"), nullptr);
  EXPECT_EQ(CCMarrow::Create("Elsewhere/plain"), nullptr);
}

TEST_F(CCMarrowTest, TemplateQueries) {
  EXPECT_TRUE(CCMarrow::Exist("tester"));
  EXPECT_FALSE(CCMarrow::Exist("missing"));
  EXPECT_TRUE(CCMarrow::Exist("tester", "once"));
  EXPECT_FALSE(CCMarrow::Exist("tester", "never"));
  // The query matches the sound as the event carries it, extension included. The key that is
  // played has no extension, as the looping test shows.
  EXPECT_TRUE(CCMarrow::ExistSound("tester", "sounds/boom.wav"));
  EXPECT_FALSE(CCMarrow::ExistSound("tester", "sounds/boom"));
}

TEST_F(CCMarrowTest, LoopingEventPlaysItsSoundEveryTimeItFires) {
  // given a looping animation whose event carries "sounds/boom.wav"
  CCMarrow* node = Started();

  // when it plays two loops
  ASSERT_NE(node->SetAnimation(0, "loop", true), nullptr);
  Frame(60);

  // then the cached key was asked for twice, with interval 0
  EXPECT_EQ(sounds, (std::vector<std::string>{"sounds/boom@0.000000", "sounds/boom@0.000000"}));
}

TEST_F(CCMarrowTest, NodeWideHandlersHearEveryTrack) {
  // given
  CCMarrow* node = Started();
  std::vector<std::string> heard;
  node->SetEventNameListener([&](engine::TrackEntry&, const engine::SkeletonEvent& e) { heard.push_back(e.name()); });
  node->SetCompleteListener([&](engine::TrackEntry& entry) { heard.push_back("done " + entry.animationName()); });

  // when
  node->SetAnimation(1, "once", false);
  Frame(30);

  // then
  EXPECT_EQ(heard, (std::vector<std::string>{"half", "done once"}));
  // A finished one-shot entry stays current on its track.
  EXPECT_EQ(node->GetCurrent(1)->animationName(), "once");
}

TEST_F(CCMarrowTest, AutoRemoveTakesTheNodeAwayAtTheFirstCompletion) {
  // given
  CCMarrow* node = Started();
  // The handle turns false once the object is destroyed, which a raw pointer could not show.
  engine::Handle<engine::GameObject> object = node->gameObject();
  node->AutoRemove();

  // when a one-shot animation completes
  node->SetAnimation(0, "once", false);
  // "once" lasts 0.3 s, about 18 frames at 60 per second, so 25 frames leave room for the removal
  // to take effect.
  Frame(25);

  // then
  EXPECT_FALSE(object);
}

TEST_F(CCMarrowTest, LaterCompleteListenerReplacesTheSelfRemoval) {
  CCMarrow* node = Started();
  engine::Handle<engine::GameObject> object = node->gameObject();
  node->AutoRemove();
  int completions = 0;
  // The order matters: AutoRemove relies on the same complete listener, so setting another one
  // afterwards cancels the removal and the node survives.
  node->SetCompleteListener([&](engine::TrackEntry&) { ++completions; });

  node->SetAnimation(0, "once", false);
  Frame(25);

  EXPECT_TRUE(object);
  EXPECT_EQ(completions, 1);
}

TEST_F(CCMarrowTest, TiedNodeFollowsTheBoneEveryFrame) {
  // given a node tied to the slot of the arm, in a node layer
  CCMarrow* marrow = Started();
  marrow->SetSortingLayerName("EffectLayer");
  CCNode* tied = MakeNode("tied");
  marrow->AddSlotNode(tied, "hand");

  // then it is in place at once and takes the cascades
  EXPECT_EQ(tied->GetParent(), marrow);
  EXPECT_EQ(tied->GetSortingLayerName(), "EffectLayer");
  // These are the values of the starting pose, checked before any further frame has run, so
  // AddSlotNode itself has to place the node.
  EXPECT_EQ(tied->GetPosition(), Vec2(1.5f, 2));
  EXPECT_EQ(tied->transform()->localScale(), Vec3(0.5f, 1, 0));

  // when the arm moves for half a second
  marrow->SetAnimation(0, "move", false);
  Frame(31);

  // then the node sits at the bone's world position with its world scale and z scale 0
  const engine::Bone& bone = marrow->GetSlot("hand")->bone();
  // Makes sure the arm really moved; otherwise the comparisons below would also hold for a node
  // that was placed once and never updated.
  EXPECT_GT(bone.worldX(), 1.5f);
  EXPECT_EQ(tied->GetPosition(), bone.worldPosition());
  EXPECT_EQ(tied->transform()->localScale(), Vec3(bone.worldScaleX(), bone.worldScaleY(), 0));
}

TEST_F(CCMarrowTest, MissingSlotLeavesTheNodeAlone) {
  CCMarrow* marrow = Started();
  CCNode* parent = MakeNode("parent");
  CCNode* node = MakeNode("node");
  parent->AddChild(node);

  marrow->AddSlotNode(node, "nowhere");

  // A failed lookup must neither take the node from its old parent nor leave an empty record
  // behind.
  EXPECT_EQ(node->GetParent(), parent);
  EXPECT_EQ(marrow->GetSlotNode("nowhere"), nullptr);
}

TEST_F(CCMarrowTest, RemoveSlotNodesEmptiesTheRecordForReuse) {
  // given two nodes on one slot
  CCMarrow* marrow = Started();
  engine::Handle<CCNode> first(MakeNode("first")), second(MakeNode("second"));
  marrow->AddSlotNode(first.Get(), "hand");
  marrow->AddSlotNode(second.Get(), "hand");
  // The pointer is kept across the removal and compared at the end, so the record must keep its
  // address while its list is emptied.
  CCMarrow::SlotNode* record = marrow->GetSlotNode("hand");
  ASSERT_EQ(record->nodeList.size(), 2u);

  // when
  marrow->RemoveSlotNodes("hand");
  Frame();

  // then both are gone, the record stays and is used again
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(record->nodeList.empty());
  marrow->AddSlotNode(MakeNode("third"), "hand");
  EXPECT_EQ(marrow->GetSlotNode("hand"), record);
  EXPECT_EQ(record->nodeList.size(), 1u);
}

TEST_F(CCMarrowTest, SlotQueriesAnswerNeutralValuesForMissingSlots) {
  CCMarrow* marrow = Started();
  EXPECT_EQ(marrow->GetSlotPosition("nowhere"), Vec2(0, 0));
  EXPECT_EQ(marrow->GetSlotScale("nowhere"), Vec2(1, 1));
  EXPECT_EQ(marrow->GetSlotScaleX("nowhere"), 1);
  EXPECT_EQ(marrow->GetSlotScaleY("nowhere"), 1);
  // In the same pose a tied node is placed at x 1.5, not 1, so GetSlotPosition cannot stand in for
  // the position a tied node gets.
  EXPECT_EQ(marrow->GetSlotPosition("hand"), Vec2(1, 2));
  EXPECT_EQ(marrow->GetSlotScaleX("hand"), 0.5f);
  EXPECT_EQ(marrow->GetSlotScale("hand"), Vec2(0.5f, 1));
}

TEST_F(CCMarrowTest, DurationsTimeAndFlip) {
  CCMarrow* marrow = Started();
  // A name looks up the animation in the skeleton and needs nothing to be playing. The number used
  // below is a track index and answers for the animation playing there, with 0 for an empty track.
  EXPECT_FLOAT_EQ(marrow->GetAnimationDuration("once"), 0.3f);
  EXPECT_EQ(marrow->GetAnimationDuration("never"), 0);
  EXPECT_EQ(marrow->GetAnimationDuration(0), 0);  // nothing plays: logged
  EXPECT_EQ(marrow->SetAnimation(0, "never", false), nullptr);

  auto entry = marrow->SetAnimation(0, "move", false);
  EXPECT_FLOAT_EQ(marrow->GetAnimationDuration(), 1);
  // Moves the playing entry itself: the entry returned by SetAnimation reads the new time with no
  // frame in between.
  marrow->SetTime(0.5f);
  EXPECT_NEAR(entry->trackTime(), 0.5, 1e-6);

  marrow->SetSkeletonFlipY(true);
  EXPECT_EQ(marrow->skeletonAnimation()->skeleton()->scaleY, -1);
  marrow->SetSkeletonFlipY(false);
  EXPECT_EQ(marrow->skeletonAnimation()->skeleton()->scaleY, 1);
}

}  // namespace
}  // namespace scenetest
