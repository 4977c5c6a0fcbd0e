#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeFixture.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonTemplate.h"
#include "engine/render/Sprite.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"

namespace scenetest {
namespace {

using qb::AssetManager;

// What the rules and the play scene play by name from the shipped skeletal templates: the
// animations, the events they wait on (keyed inside the animation), the slots they tie to and the
// skins they switch to.
struct SkeletonExpectation {
  const char* name;
  std::vector<std::string> animations;
  std::vector<std::pair<std::string, std::string>> events;  // (animation, event)
  std::vector<std::string> slots;
  std::vector<std::string> skins;
};

std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

const std::vector<SkeletonExpectation>& Skeletons() {
  static const std::vector<SkeletonExpectation> skeletons = {
      {"lightningchain",
       {"lightningchain_stand", "lightningchain_dead_1", "lightningchain_show_2"},
       {{"lightningchain_show_2", "chuandi"}},
       {},
       {}},
      {"pachinko",
       {"pachinko_stand", "pachinko_stand_1", "pachinko_show", "pachinko_dead"},
       {{"pachinko_show", "throw"}},
       {"q_fire"},
       {}},
      {"questionmark", {"qm_stand"}, {}, {}, Numbered("", 1, 6)},
      {"ufo", {"ufo_stand", "ufo_fly", "ufo_show"}, {}, {}, {}},
      {"tips_effect",
       {"5_shots_left", "10_shots_left", "rocket_ready", "bomb_ready", "add_3_balls", "add_5_balls"},
       {},
       {},
       {}},
      {"hint", {"show", "show2", "stand3", "light", "stand"}, {}, {}, {}},
      {"bubble_shot",
       {"circle"},
       {},
       {},
       {"shot_blue", "shot_purple", "shot_skyblue", "shot_yellow", "shot_green", "shot_red", "shot_colour"}},
      {"paintcannon",
       {"paintcannon_stand", "paintcannon_dead_1", "paintcannon_dead_2", "paintcannon_dye"},
       {},
       {"ink_trail"},
       Numbered("", 0, 6)},
  };
  return skeletons;
}

class AssetManagerContentTest : public NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    AssetManager::ResetForTests();
    AssetManager::GetInstance().Load();
  }
  void TearDown() override {
    AssetManager::ResetForTests();
    NodeTest::TearDown();
  }
};

TEST_F(AssetManagerContentTest, EverySkeletonTheGamePlaysHasItsAnimationsEventsSlotsAndSkins) {
  for (const SkeletonExpectation& expected : Skeletons()) {
    SCOPED_TRACE(expected.name);
    auto prefab = AssetManager::GetInstance().GetMarrow(expected.name);
    ASSERT_NE(prefab, nullptr);
    auto data = engine::SkeletonTemplate::DataOf(prefab.get());
    ASSERT_NE(data, nullptr);
    for (const std::string& animation : expected.animations) {
      const engine::SkeletonClip* clip = data->FindAnimation(animation);
      ASSERT_NE(clip, nullptr) << animation;
      EXPECT_GT(clip->duration(), 0) << animation;
    }
    for (const auto& [animation, event] : expected.events) {
      const engine::SkeletonClip* clip = data->FindAnimation(animation);
      bool keyed = false;
      for (const auto& key : clip->events())
        keyed |= data->events()[key.event].name == event && key.time < clip->exactDuration();
      EXPECT_TRUE(keyed) << animation << " fires " << event << " before its end";
    }
    for (const std::string& slot : expected.slots) EXPECT_GE(data->FindSlot(slot), 0) << slot;
    for (const std::string& skin : expected.skins) EXPECT_NE(data->FindSkin(skin), nullptr) << skin;
  }
}

TEST_F(AssetManagerContentTest, EveryShippedSkeletonDrawsFromExistingSprites) {
  for (const SkeletonExpectation& expected : Skeletons()) {
    SCOPED_TRACE(expected.name);
    auto data = engine::SkeletonTemplate::DataOf(AssetManager::GetInstance().GetMarrow(expected.name).get());
    ASSERT_NE(data, nullptr);
    for (const auto& skin : data->skins())
      for (const auto& [key, attachment] : skin.attachments)
        EXPECT_NE(attachment.ResolveSprite(), nullptr) << skin.name << "/" << attachment.name;
  }
}

TEST_F(AssetManagerContentTest, EveryParticleTheGamePlaysIsAnEffectThatEndsAsItsFlagSays) {
  // (name, whether it loops until its owner removes it)
  const std::pair<const char*, bool> particles[] = {{"rainbowball_fly", true},  {"ball_halo", false},
                                                    {"rainbowball_dead", false}, {"coin_get", false},
                                                    {"challenge_getcoin", false}, {"rocket_fire", true}};
  for (const auto& [name, loops] : particles) {
    SCOPED_TRACE(name);
    qb::CCParticle* effect = qb::CCParticle::Create(name);
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(effect->isRemoveWhenStop, effect->isHideWhenStop);
    ASSERT_NE(effect->particle(), nullptr);
    EXPECT_EQ(effect->particle()->loop(), loops);
    EXPECT_NE(effect->GetComponent<engine::ParticleSystemRenderer>()->sprite(), nullptr);
    engine::Handle<engine::GameObject> object = effect->gameObject();
    effect->Play();
    Frame(120);
    if (loops) {
      ASSERT_TRUE(object);
      EXPECT_GT(effect->particle()->particleCount(), 0);
      effect->RemoveFromParent();
      Frame();
    } else {
      EXPECT_FALSE(object);
    }
  }
}

TEST_F(AssetManagerContentTest, EveryClipTheGamePlaysEndsWithItsCompleteEvent) {
  for (const char* name : {"questionmark", "ball_roll_show"}) {
    SCOPED_TRACE(name);
    auto clip = AssetManager::GetInstance().GetAimationClip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->wrapMode(), engine::AnimationClip::WrapMode::Once);
    ASSERT_FALSE(clip->events().empty());
    EXPECT_EQ(clip->events().back().function, "Complete");
    EXPECT_DOUBLE_EQ(clip->events().back().time, clip->exactLength());
  }
}

TEST_F(AssetManagerContentTest, LightningJumpReachesItsEventAndCompletes) {
  // given the chain's jump as the lightning view step plays it
  qb::CCMarrow* node = qb::CCMarrow::Create("lightningchain");
  ASSERT_NE(node, nullptr);
  Frame();
  std::vector<std::string> heard;
  node->onEvent = [&](engine::TrackEntry&, const engine::SkeletonEvent& e) { heard.push_back(e.name()); };
  node->onComplete = [&](engine::TrackEntry& entry) { heard.push_back("end " + entry.animationName()); };

  // when
  node->SetAnimation(0, "lightningchain_show_2", false);
  Frame(60);

  // then
  EXPECT_EQ(heard, (std::vector<std::string>{"chuandi", "end lightningchain_show_2"}));
}

}  // namespace
}  // namespace scenetest
