/*
 * Checks the shipped game content behind AssetManager: skeletons, particle effects, clips, sounds,
 * sprites, screen modules and trails. The fixture resets and reloads the manager around each test,
 * and the tests compare what it returns with the name lists here and with the per-screen families
 * of enginetest::ScreenArt(). Skeletons() joins both sources for the skeleton tests. Pose and
 * LooksDifferent turn a posed skeleton into comparable parts, while SoundRecipes and DrawnArt
 * remember what they have checked, so a repeated sound or picture fails. Adding content to the
 * game therefore usually means adding its name to one of these lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "NodeFixture.h"
#include "engine/ScreenArtNames.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TrailRenderer.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"
#include "scene/EventSoundHook.h"
#include "scene/MarrowGraphic_Extend.h"

namespace scenetest {
namespace {

using qb::AssetManager;

using enginetest::Join;
using enginetest::Numbered;
using SkeletonExpectation = enginetest::SkeletonContent;

// The particle test indexes this list with c - 1 for c from 1 to 6, so it must keep at least six
// entries.
const std::vector<std::string> kColours = {"blue", "purple", "skyblue", "yellow", "green", "red"};
// The animation test wears the last skin of a row, so shot_colour is the one "arrow" and
// "bubble_shot" are posed in.
const std::vector<std::string> kShotSkins = {"shot_blue", "shot_purple", "shot_skyblue", "shot_yellow",
                                             "shot_green", "shot_red", "shot_colour"};

// Builds 28 names, seven numbers with four parts: "000_stand", "000_show" and so on up to
// "006_dead". Both shield skeletons must have the full set.
std::vector<std::string> ShieldAnimations() {
  std::vector<std::string> names;
  for (int c = 0; c <= 6; ++c)
    for (const char* part : {"_stand", "_show", "_hit", "_dead"}) names.push_back("00" + std::to_string(c) + part);
  return names;
}

// Gives 32 names: the 20 fixed ones, one dyeing stand for each of the six colours, and a stone and
// a chain death for each of three stages.
std::vector<std::string> BallEffectAnimations() {
  std::vector<std::string> names = {"dyeing_grey_stand", "ranseqiu_stand", "ranseqiu_boom", "blackhole_stand",
                                    "blackhole_attack",  "stone_change",   "zhadanqiu_stand", "zhadanqiu_bomb",
                                    "slimebomb_stand",   "slimebomb_bomb", "cloud_stand",     "cloud_dead",
                                    "ice_show",          "ice_stand",      "ice_dead",        "slime_set",
                                    "slime_dead",        "water_stand",    "water_show",      "water_dead"};
  for (const std::string& colour : kColours) names.push_back("dyeing_" + colour + "_stand");
  for (int b = 1; b <= 3; ++b) {
    names.push_back("stone" + std::to_string(b) + "_dead");
    names.push_back("chain" + std::to_string(b) + "_dead");
  }
  return names;
}

// Every skeletal template the pieces, the play layer and the HUD play, as the game names them.
std::vector<SkeletonExpectation> PieceSkeletons() {
  // A row reads: name, animations, (animation, event) pairs, slots, skins. The animation of an
  // event pair must also stand in the row's animation list, because the event check looks it up
  // again and relies on the earlier assertion that it exists. The order of skins matters as well:
  // the last one is worn when the animations are posed.
  return {
      // Colour bubbles
      {"basic_element", {"dead1", "dead2"}, {}, {}, Numbered("", 0, 6)},
      {"basic_element_b", {"dead1", "dead2"}, {}, {}, Numbered("", 0, 6)},
      {"change_color",
       {"boom2", "stand", "boom"},
       {},
       {},
       {"eNull", "eDarkBlue", "ePurple", "eLightBlue", "eYellw", "eGreen", "eRed", "eGrey", "7"}},
      {"ball_effect", BallEffectAnimations(), {}, {}, {}},
      {"jingzi", {"change_jingzi", "stand_jingzi0", "dead_jingzi"}, {{"change_jingzi", "bianse"}}, {}, {}},
      // Directional and acting bubbles
      {"cannon", {"cannon_stand", "cannon_dead_1", "cannon_dead_2"}, {{"cannon_dead_2", "shoot"}}, {"cannon_fly"}, {}},
      {"paintcannon",
       {"paintcannon_stand", "paintcannon_dead_1", "paintcannon_dead_2", "paintcannon_dye"},
       {},
       {"ink_trail"},
       Numbered("", 0, 6)},
      {"archery", Join({Numbered("stand_laser_", 1, 3), Numbered("show_laser_", 1, 3)}), {}, {}, {}},
      {"bigmouth", {"bigmouth_stand", "bigmouth_show", "bigmouth_dead"}, {}, {}, {}},
      {"rotate_sign", {"shun", "ni"}, {}, {}, {}},
      {"pachinko",
       {"pachinko_stand", "pachinko_stand_1", "pachinko_show", "pachinko_dead"},
       {{"pachinko_show", "throw"}},
       {"q_fire"},
       {}},
      {"whirlpool", {"whirlpool_stand", "whirlpool_show"}, {}, {}, {}},
      {"cyclone", {"cyclone_stand", "cyclone_show", "cyclone_dead", "cyclone_clouds"}, {}, {}, {}},
      {"ranseqiu", {"ranseqiu_stand", "ranseqiu_boom"}, {{"ranseqiu_boom", "ranse"}}, {}, Numbered("", 0, 6)},
      {"zhengfuqiu",
       {"stand_zheng", "show_zheng", "stand_fu", "show_fu", "trans_fu", "trans_zheng", "show_zheng_1", "show_fu_1"},
       {},
       {},
       {}},
      {"barrier", Numbered("barrier_dead_", 0, 4), {}, {}, {}},
      // Boosters
      {"bomb_dead", {"bomb1_stand", "bomb1_use", "bomb1_dead"}, {}, {}, {}},
      {"fireball", {"stand", "show"}, {}, {}, {}},
      {"lightningball", {"show", "stand", "dead"}, {}, {}, {}},
      {"free_item_use",
       {"chupinazo_stand", "chupinazo_use", "chupinazo_dead", "bomb_stand", "bomb_use", "bomb_dead"},
       {},
       {},
       {}},
      {"rainbowball", {"stand"}, {}, {}, {}},
      {"color_del", {"stand"}, {}, {}, {}},
      // Simple bubbles
      {"bomb", {"bomb_stand"}, {}, {}, {}},
      {"fairybomb", {"fairybomb_stand", "fairybomb_dead"}, {}, {}, {}},
      {"horizontalbomb", {"horizontalbomb_stand", "horizontalbomb_dead_2"}, {}, {"fire_1", "fire_2"}, {}},
      {"snowflake", {"snowflake_dead_1", "snowflake_dead_2"}, {}, {}, {}},
      {"lightningchain",
       {"lightningchain_stand", "lightningchain_dead_1", "lightningchain_show_2"},
       {{"lightningchain_show_2", "chuandi"}},
       {},
       {}},
      {"ball_slime", {"slimebomb_stand", "stand_01"}, {}, {}, {}},
      {"crystalball", {"crystalball_show"}, {}, {}, {}},
      {"goldcoin", Numbered("goldcoin_dead_", 1, 5), {}, {}, {}},
      {"bigcoin", {"bigcoin_stand", "bigcoin_dead"}, {{"bigcoin_dead", "boom"}}, {}, {}},
      {"fairy_6", {"stand", "dead"}, {}, {}, {}},
      // Covers
      {"lock", {"dead_lockhead", "dead_lockchain"}, {}, {}, {}},
      {"ball_chain", Join({Numbered("stand_0", 1, 3), Numbered("dead_0", 1, 3)}), {}, {}, {}},
      {"questionmark", {"qm_stand"}, {}, {}, Numbered("", 1, 6)},
      {"fossil", {"fossil_dead"}, {}, {}, {}},
      {"cloak", {"cloak_stand1", "cloak_stand2", "cloak_show1", "cloak_show2", "cloak_dead_1", "cloak_dead_2"}, {}, {}, {}},
      {"zhizhuwang", {"stand_zhong", "stand_wai_2", "dead_zhong", "dead_wai_2"}, {}, {}, {}},
      {"gateball", {"open_stand", "close_stand", "open_show", "close_show"}, {}, {}, {}},
      {"shiled_ball", ShieldAnimations(), {}, {}, {}},
      {"shiled", ShieldAnimations(), {}, {}, {"1", "3", "5", "7", "9", "11", "13"}},
      {"flyball", {"show", "stand", "drop"}, {}, {}, {}},
      {"goldwing", {"wing_fly", "wing_dead"}, {}, {}, {}},
      {"bat", {"bat_fly", "bat_dead"}, {}, {}, {}},
      {"fairy_fly", {"fly_fairy", "show_fairy", "stand_fairy"}, {}, {}, {}},
      {"flower", {"flower_stand", "flower_show", "flower_fly", "flower_dead"}, {}, {}, {}},
      {"ufo", {"ufo_stand", "ufo_fly", "ufo_show"}, {}, {}, {}},
      // Play layer and HUD
      {"hint", {"show", "show2", "stand3", "light", "stand"}, {}, {}, {}},
      {"arrow", {"stand"}, {}, {}, kShotSkins},
      {"bubble_shot", {"circle"}, {}, {}, kShotSkins},
      {"swapAni", {"stand", "swap"}, {}, {}, {}},
      {"tips_effect",
       {"5_shots_left", "10_shots_left", "rocket_ready", "bomb_ready", "add_3_balls", "add_5_balls"},
       {},
       {},
       {}},
      {"star_effect", Join({Numbered("level_show", 1, 3), {"level_end"}}), {}, {}, {}},
      {"challenge_victory", {"show"}, {}, {}, {"cn"}},
      {"free_prop",
       {"left_stand", "left_show", "left_use", "right_lock", "right_unlock", "right_stand", "right_show", "right_use"},
       {},
       {},
       {}},
      {"pop_all_bubble", {"pop_all_bubble"}, {{"pop_all_bubble", "fade_out"}}, {"text"}, {}},
      {"New_elements", {}, {}, {"name"}, {"en"}},
  };
}

// ... and those of the screens, family by family.
const std::vector<SkeletonExpectation>& Skeletons() {
  // Built on the first call and kept for the rest of the run, so the skeleton tests share one list
  // and the returned reference stays valid.
  static const std::vector<SkeletonExpectation> skeletons = [] {
    std::vector<SkeletonExpectation> all = PieceSkeletons();
    // Rows are appended without looking for duplicates; a skeleton named in both sources is simply
    // checked twice.
    for (const auto& family : enginetest::ScreenArt()) all.insert(all.end(), family.skeletons.begin(), family.skeletons.end());
    return all;
  }();
  return skeletons;
}

// Where a drawn attachment of a posed skeleton stands: its slot, attachment and the corners of
// its quad in skeleton space, and how opaque it is.
struct DrawnPart {
  std::string slot, attachment;
  // Opposite corners of a fixed 0.6 by 0.6 square centred on the attachment's offset, carried
  // through the bone's matrix. They stand for the part's place, turn and scale, not for the real
  // size of its sprite.
  engine::Vec2 corner0, corner1;
  // Slot alpha times attachment alpha, so a part at 0.5 in a slot at 0.5 counts as 0.25.
  float alpha;
};

// Lists the parts in the skeleton's slot order, which lets LooksDifferent compare two poses index
// by index.
std::vector<DrawnPart> Pose(const engine::Skeleton& skeleton) {
  std::vector<DrawnPart> parts;
  for (const engine::Slot& slot : skeleton.slots()) {
    const auto* attachment = slot.attachment();
    // An empty slot, or one whose attachment has no sprite, draws nothing and is left out. A part
    // that appears or goes thus changes the length of the list.
    if (!attachment || !attachment->ResolveSprite()) continue;
    engine::Mat4 m = slot.bone().WorldMatrix();
    // Two points are followed because one is not enough: a part turning or growing about its
    // centre leaves the centre still. A quarter turn about it takes the corner (-0.3, -0.3) to
    // (0.3, -0.3), a move of 0.6.
    engine::Vec3 a = m.MultiplyPoint({attachment->x - 0.3f, attachment->y - 0.3f, 0});
    engine::Vec3 b = m.MultiplyPoint({attachment->x + 0.3f, attachment->y + 0.3f, 0});
    parts.push_back({slot.name(), slot.attachmentName(), {a.x, a.y}, {b.x, b.y}, slot.color.a * attachment->color.a});
  }
  return parts;
}

// Whether a player would see a difference between two poses: a part appears or goes, or moves,
// turns, grows or fades by a visible amount.
bool LooksDifferent(const std::vector<DrawnPart>& a, const std::vector<DrawnPart>& b) {
  // Besides being a visible change, unequal lengths must return here, since the loop below indexes
  // both lists by the size of the first.
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].slot != b[i].slot || a[i].attachment != b[i].attachment) return true;
    // A part at 0.05 alpha or less in both poses cannot be seen, so its movement is not counted.
    // If either pose shows it more strongly, it is.
    bool shown = a[i].alpha > 0.05f || b[i].alpha > 0.05f;
    // Takes the larger of the two corner moves, so a part that pivots on one corner still
    // registers through the other.
    float moved = std::max((a[i].corner0 - b[i].corner0).Length(), (a[i].corner1 - b[i].corner1).Length());
    // The limits are 0.02 units of movement or 0.1 of alpha. A fade from 0.5 to 0.65 counts, one
    // from 0.5 to 0.55 does not.
    if (shown && (moved > 0.02f || std::fabs(a[i].alpha - b[i].alpha) > 0.1f)) return true;
  }
  return false;
}

// Gives each test the real shipped content, freshly loaded into the singleton manager.
class AssetManagerContentTest : public NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    // Load does nothing on a manager that is already loaded, so the reset has to come first for
    // this test to get its own load.
    AssetManager::ResetForTests();
    AssetManager::GetInstance().Load();
  }
  // Undoes SetUp in reverse: the manager is emptied while the base fixture is still up, and
  // nothing loaded here carries over to another test.
  void TearDown() override {
    AssetManager::ResetForTests();
    NodeTest::TearDown();
  }
};

// Looks up each name of a row in the skeleton's data. The ASSERT lines leave the whole test at the
// first missing skeleton or animation, so later rows go unchecked in that run; the EXPECT lines
// report and go on.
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
      // The animation test divides a clip's duration into steps, and a clip of zero length would
      // have nothing to step through.
      EXPECT_GT(clip->duration(), 0) << animation;
    }
    for (const auto& [animation, event] : expected.events) {
      const engine::SkeletonClip* clip = data->FindAnimation(animation);
      // Set by any one matching key. The key must lie strictly before the clip's end; one placed
      // exactly on the end does not count.
      bool keyed = false;
      for (const auto& key : clip->events())
        keyed |= data->events()[key.event].name == event && key.time < clip->exactDuration();
      EXPECT_TRUE(keyed) << animation << " fires " << event << " before its end";
    }
    // Slots are found by index, with a negative result for a name the skeleton lacks.
    for (const std::string& slot : expected.slots) EXPECT_GE(data->FindSlot(slot), 0) << slot;
    for (const std::string& skin : expected.skins) EXPECT_NE(data->FindSkin(skin), nullptr) << skin;
    // An event's sound is played by its path cut at the first ".", so a path needs its extension.
    for (const auto& event : data->events()) {
      // An event without a sound is legitimate, as some events only signal the game code.
      if (event.audioPath.empty()) continue;
      EXPECT_NE(event.audioPath.find('.'), std::string::npos) << event.name;
      // Goes through the hook's own SoundName, so the name looked up in the cache is the one the
      // hook derives from the path.
      EXPECT_NE(AssetManager::GetInstance().GetAudioClipAsset(qb::EventSoundHook::SoundName(event.audioPath)), nullptr)
          << event.audioPath;
    }
  }
}

// Walks the skins found in the data itself, not those listed in the table, so an attachment in an
// unlisted skin must resolve to a sprite too.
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
  // (name, whether it loops until its owner removes it): the trails and glows loop, bursts end.
  std::vector<std::pair<std::string, bool>> particles = {
      {"rainbowball_fly", true}, {"ball_halo", false},   {"rainbowball_dead", false}, {"coin_get", false},
      {"challenge_getcoin", false}, {"rocket_fire", true}, {"cannon_fly", true},       {"free_item_gas", true},
      {"show_zheng_1", true},     {"show_fu_1", true},     {"item_light", true},       {"powder", true},
      {"flower_fly", true},       {"shikuai_boom", false}, {"dead_fireball", false},   {"dead_lave", false},
      {"ranseqiu_boom", false},   {"boom_dead", false},    {"show", false},            {"zhadanqiu_boom", false},
      {"dead_cloud", false},      {"leaf_dead", false},    {"dead_stone", false},      {"dead_chain1", false},
      {"dead_ice", false},        {"slime_bomb", false},   {"dead_raincloud", false},  {"claimed", false},
      {"level_star_show", false}};
  // Adds 30 bursts, five for each number. For c = 1 they are dead_blue, dead_1, dead_1_b,
  // dyeing_blue_boom and blackhole_1.
  for (int c = 1; c <= 6; ++c) {
    for (const std::string& name : {"dead_" + kColours[c - 1], "dead_" + std::to_string(c), "dead_" + std::to_string(c) + "_b",
                                    "dyeing_" + kColours[c - 1] + "_boom", "blackhole_" + std::to_string(c)})
      particles.push_back({name, false});
  }
  // The search compares name and flag together. A screen effect already listed with the same flag
  // is skipped, while one listed with the opposite flag is added again and one of the two entries
  // then fails the loop check.
  for (const auto& family : enginetest::ScreenArt())
    for (const auto& particle : family.particles)
      if (std::find(particles.begin(), particles.end(), particle) == particles.end()) particles.push_back(particle);
  for (const auto& [name, loops] : particles) {
    SCOPED_TRACE(name);
    ASSERT_NE(AssetManager::GetInstance().GetParticle(name), nullptr);
    qb::CCParticle* effect = qb::CCParticle::Create(name);
    ASSERT_NE(effect, nullptr);
    // Exactly one of the two flags must be set: an effect either removes itself or hides when it
    // stops, not both and not neither.
    EXPECT_NE(effect->isRemoveWhenStop, effect->isHideWhenStop);
    ASSERT_NE(effect->particle(), nullptr);
    EXPECT_EQ(effect->particle()->loop(), loops);
    EXPECT_NE(effect->GetComponent<engine::ParticleSystemRenderer>()->sprite(), nullptr);
    // A burst destroys its own object while it plays, after which the raw effect pointer must not
    // be used. The handle can still be asked whether the object lives, so it is taken before Play.
    engine::Handle<engine::GameObject> object = effect->gameObject();
    effect->Play();
    // Has to outlast the longest burst in the list; a slower effect would still be alive below and
    // fail.
    Frame(120);
    if (loops) {
      // A looping effect must still exist and still be emitting. It will not end by itself, so the
      // test removes it and runs a frame before creating the next.
      ASSERT_TRUE(object);
      EXPECT_GT(effect->particle()->particleCount(), 0);
      effect->RemoveFromParent();
      Frame();
    } else {
      // Stopping is not enough here: the burst's object must be gone.
      EXPECT_FALSE(object);
    }
  }
}

// Whoever waits for one of these clips relies on its last event, so the clip must play once and
// carry "Complete" exactly at its end.
TEST_F(AssetManagerContentTest, EveryClipTheGamePlaysEndsWithItsCompleteEvent) {
  for (const char* name : {"questionmark", "ball_roll_show"}) {
    SCOPED_TRACE(name);
    auto clip = AssetManager::GetInstance().GetAimationClip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->wrapMode(), engine::AnimationClip::WrapMode::Once);
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_FALSE(clip->events().empty());
    EXPECT_EQ(clip->events().back().function, "Complete");
    EXPECT_DOUBLE_EQ(clip->events().back().time, clip->exactLength());
  }
}

TEST_F(AssetManagerContentTest, LightningJumpReachesItsEventAndCompletes) {
  // given the chain's jump as the lightning view step plays it
  qb::CCMarrow* node = qb::CCMarrow::Create("lightningchain");
  ASSERT_NE(node, nullptr);
  // The callbacks are attached after this frame, so nothing that happens during it reaches the
  // list.
  Frame();
  // Both callbacks write to this one list, which therefore records their order. The "end " prefix
  // tells a completion from a skeleton event.
  std::vector<std::string> heard;
  node->onEvent = [&](engine::TrackEntry&, const engine::SkeletonEvent& e) { heard.push_back(e.name()); };
  node->onComplete = [&](engine::TrackEntry& entry) { heard.push_back("end " + entry.animationName()); };

  // when
  node->SetAnimation(0, "lightningchain_show_2", false);
  // The comparison below is exact: the event once, then one completion, all within these frames. A
  // looping or repeated play would add entries and fail.
  Frame(60);

  // then
  EXPECT_EQ(heard, (std::vector<std::string>{"chuandi", "end lightningchain_show_2"}));
}

// Samples every clip in each skeleton's data, including those the table does not list, and demands
// that something is drawn at some point and differs visibly from the first pose.
TEST_F(AssetManagerContentTest, EveryAnimationMovesItsArtVisibly) {
  for (const SkeletonExpectation& expected : Skeletons()) {
    qb::CCMarrow* node = AssetManager::GetInstance().InstantiateMarrow(expected.name);
    ASSERT_NE(node, nullptr) << expected.name;
    auto* player = node->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(player && player->valid()) << expected.name;
    // Some skeletons keep their art in named skins, so one is put on before posing. The last of
    // the row is chosen; rows without skins stay as created.
    if (!expected.skins.empty()) player->skeleton()->SetSkin(expected.skins.back());
    for (const engine::SkeletonClip& clip : player->skeletonData()->animations()) {
      SCOPED_TRACE(std::string(expected.name) + "/" + clip.name());
      player->state()->SetAnimation(0, clip.name(), false);
      // Advancing by zero applies the clip's first pose without moving time, so the starting pose
      // belongs to this clip and not to the one before it.
      player->Advance(0);
      const auto start = Pose(*player->skeleton());
      bool drawn = !start.empty(), moved = false;
      for (int step = 1; step <= 8; ++step) {
        // Takes eight equal steps but shortens the last to 0.95 of a step, so the final sample
        // falls just before the end. A clip of 2 seconds is sampled every 0.25 and last at 1.9875.
        player->Advance(clip.duration() / 8 * (step == 8 ? 0.95f : 1.0f));
        auto later = Pose(*player->skeleton());
        drawn = drawn || !later.empty();
        // Compares with the starting pose, not the previous sample, so a slow drift adds up until
        // it passes the limits.
        moved = moved || LooksDifferent(start, later);
      }
      EXPECT_TRUE(drawn) << "draws nothing";
      EXPECT_TRUE(moved) << "stands still";
    }
    node->RemoveFromParent();
  }
  Frame();
}

TEST_F(AssetManagerContentTest, ACannonsShotLeavesBeforeTheCannonGoes) {
  // The shot is a second skeleton inside the cannon, which removes itself when its own die
  // animation ends.
  auto data = engine::SkeletonTemplate::DataOf(AssetManager::GetInstance().GetMarrow("cannon").get());
  ASSERT_NE(data, nullptr);
  // Equal lengths are enough. If cannon_dead_1 were shorter, the cannon would take the shot away
  // before cannon_dead_2 had finished.
  EXPECT_GE(data->FindAnimation("cannon_dead_1")->duration(), data->FindAnimation("cannon_dead_2")->duration());
}

TEST_F(AssetManagerContentTest, EveryElementIntroductionTitlesItsElementInAndOut) {
  auto data = engine::SkeletonTemplate::DataOf(AssetManager::GetInstance().GetMarrow("New_elements").get());
  ASSERT_NE(data, nullptr);
  // Keeps the loop below from passing on an empty or badly cut-down skeleton.
  EXPECT_GE(data->animations().size(), 40u);
  for (const engine::SkeletonClip& clip : data->animations()) {
    // Collects the events keyed before the clip's end, in key order. Each clip must have exactly
    // name_in and then name_out; an extra event fails as much as a missing one.
    std::vector<std::string> heard;
    for (const auto& key : clip.events())
      if (key.time < clip.exactDuration()) heard.push_back(data->events()[key.event].name);
    EXPECT_EQ(heard, (std::vector<std::string>{"name_in", "name_out"})) << clip.name();
  }
}

// Every sound the play scene plays through the cache.
std::vector<std::string> PlaySceneSounds() {
  // A name may stand here once only: a second entry would find its own recipe already taken in
  // SoundRecipes. The "sounds/" prefix is added below, so "gameplay/ball_change" becomes
  // "sounds/gameplay/ball_change".
  std::vector<std::string> paths;
  for (const char* name :
       {"gamestart", "ball_shot", "ball_click_wall", "ball_reload", "gameplay/ball_change", "whoosh_down", "earthquake",
        "challenge_victory", "gameplay/ball_fall_pos", "gameplay/ball_bomb_collect", "pop_colorchange", "ball_dead_1",
        "stone_dead", "jingzi_bianse", "jingzi_sui", "colorball", "gear", "bigmouth_eat", "bigmouth_dead",
        "paintcannon_dead1", "paintcannon_dead2", "archery", "blackhole", "pachinko_show", "pachinko_dead", "cyclone_show",
        "cyclone_dead", "ranseqiu", "blockers/to_stone", "ball_change_bomb", "ball_change_fire", "lighting_launch",
        "boosters/free_rocket_use", "boosters/free_bomb_use", "bomb_launch", "boosters/bomb_launch", "fireball_launch",
        "boosters/fireball_launch", "boosters/free_rocket", "boosters/rainbowball_hit", "boosters/rainbowball_dead",
        "bomb_explode", "bomb", "battle_bomb_die", "slimebomb", "cloud_hit", "crystalball", "leaf_dead", "bigcoin_dead",
        "dead_stone", "lockchain_dead", "ball_chain_dead", "questionmark", "dead_ice", "slime_dead", "blockers/show_water",
        "blockers/dead_water", "cloak_show", "cloak_dead", "zhizhuwang", "dead_raincloud", "fairy", "ufo_fly", "ufo_show"})
    paths.push_back(std::string("sounds/") + name);
  return paths;
}

// Checks sounds against the synthesiser's table: each one made, no longer than it may be, and
// made by a recipe no other checked sound shares.
class SoundRecipes {
 public:
  // Reads the table once per checker. Check asserts that it was found before using it.
  SoundRecipes() : table_(engine::Resources::LoadJson("synth/sounds")) {}
  // The assertions here leave Check and not the calling test, so after a missing sound the caller
  // goes on to the next path.
  void Check(const std::string& path, const std::shared_ptr<engine::AudioClip>& clip, double longest) {
    ASSERT_TRUE(table_);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_GT(clip->length(), 0) << path;
    EXPECT_LE(clip->length(), longest) << path;
    ASSERT_TRUE(table_->at("sounds").contains(path)) << path;
    // The recipe is compared as serialised text. The JSON library keeps object keys sorted, so two
    // entries that differ only in key order or spacing still count as the same recipe.
    EXPECT_TRUE(recipes_.insert(table_->at("sounds").at(path).dump()).second) << path << " is made like another sound";
  }

 private:
  std::optional<nlohmann::json> table_;
  // Lives as long as the checker, so sounds are compared with each other only when they go through
  // the same object.
  std::set<std::string> recipes_;
};

TEST_F(AssetManagerContentTest, EveryPlaySceneSoundIsShortAndSoundsLikeNoOther) {
  SoundRecipes recipes;
  for (const std::string& path : PlaySceneSounds())
    recipes.Check(path, AssetManager::GetInstance().GetAudioClipAsset(path), 1.0);
  // Two names the game plays by their own path, past the cache.
  for (const char* path : {"sounds/lightning_die.mp3", "fireball_energy"}) recipes.Check(path, engine::AudioClip::Load(path), 1.0);
}

TEST_F(AssetManagerContentTest, EveryScreenSoundIsShortAndSoundsLikeNoOtherAndTheMusicLoopsLong) {
  SoundRecipes recipes;
  // The play scene's sounds are entered again so that the screens' sounds are compared with them
  // too, not just with one another.
  for (const std::string& path : PlaySceneSounds())
    recipes.Check(path, AssetManager::GetInstance().GetAudioClipAsset(path), 1.0);
  // Screen sounds may last up to 2.0, twice the play scene's limit. One checker serves all
  // families, so a sound listed by two of them fails.
  for (const auto& family : enginetest::ScreenArt()) {
    for (const std::string& path : family.sounds)
      recipes.Check(path, AssetManager::GetInstance().GetAudioClipAsset(path), 2.0);
    // Music is loaded by its path and loops: long enough not to tire at once.
    for (const std::string& path : family.music) recipes.Check(path, engine::AudioClip::Load(path), 120.0);
  }
  // Adds the lower limit that Check does not have. With the 120.0 above, music must be from 8 to
  // 120 long.
  for (const auto& family : enginetest::ScreenArt())
    for (const std::string& path : family.music) EXPECT_GE(engine::AudioClip::Load(path)->length(), 8.0) << path;
}

// Tells drawn art from stand-ins: a sprite must be in its atlas, shaded (many colours, where a
// labelled box has a handful) and unlike every sprite checked before it.
class DrawnArt {
 public:
  // Counts the distinct colours inside the sprite's rectangle and hashes its pixels in the same
  // pass. Callers lower minColours for art that is meant to be flat.
  void Check(const std::string& atlasPath, const std::string& name, size_t minColours = 40) {
    auto sprite = engine::SpriteAtlas::Find(atlasPath, name);
    ASSERT_NE(sprite, nullptr) << atlasPath << " " << name;
    // The texture is shared by the whole atlas, so pixels are read from the rectangle's own
    // offset.
    engine::RectInt r = sprite->rect();
    std::set<uint32_t> colours;
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the pixels
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.width; ++x) {
        engine::Color c = sprite->texture()->GetPixel(r.x + x, r.y + y);
        // Packs the four channels into one number with red on top: bytes 255, 0, 0, 255 give
        // 0xFF0000FF. Alpha is part of it, so different opacities of one colour count as different
        // colours.
        uint32_t packed = (uint32_t{engine::ChannelByte(c.r)} << 24) | (uint32_t{engine::ChannelByte(c.g)} << 16) |
                          (uint32_t{engine::ChannelByte(c.b)} << 8) | engine::ChannelByte(c.a);
        colours.insert(packed);
        // The multiplication is meant to wrap at 64 bits. Mixing pixels in a fixed row order makes
        // the hash depend on where a colour stands and not just on which colours occur.
        hash = (hash ^ packed) * 1099511628211ull;
      }
    EXPECT_GE(colours.size(), minColours) << name;
    // The size belongs to the key because the hash does not see it: a 2 by 8 and a 4 by 4 fill of
    // one colour are both 16 equal pixels and hash the same.
    EXPECT_TRUE(seen_.insert({hash, r.width, r.height}).second) << name << " repeats another sprite";
  }

 private:
  std::set<std::tuple<uint64_t, int, int>> seen_;
};

// Every sprite the pieces name, in its atlas, each one drawn art: shaded (many colours, where a
// stand-in box has a handful) and unlike every other sprite of the list.
TEST_F(AssetManagerContentTest, EveryPieceSpriteIsInItsAtlasAndDrawnArt) {
  std::vector<std::string> bubbles = {"gray", "gray_b", "jingzi", "guide", "highlight", "fire_energy", "cannon",
                                      "gear_shun", "gear_ni", "gear_di", "fanwei_3", "fanwei_5", "blackhole", "rock",
                                      "horizontalbomb", "snowflake", "crystalball", "shuye", "fairy_6", "bianse",
                                      "questionmark", "fossil", "ice", "slime", "water", "raincloud", "laser",
                                      "flyball_1", "goldwing", "bat", "flower-stand", "flower-fly"};
  // Four variants for each colour: "blue", "blue_s", "blue_b" and "blue_sb". The numbered sprites
  // below take the same suffixes.
  for (const std::string& colour : kColours)
    for (const char* suffix : {"", "_s", "_b", "_sb"}) bubbles.push_back(colour + suffix);
  for (const char* suffix : {"", "_s", "_b", "_sb"})
    for (const std::string& name : Numbered("00", 1, 6, suffix)) bubbles.push_back(name);
  for (auto list : {Numbered("gray_", 1, 3), Numbered("color_00", 0, 6), Numbered("dot", 0, 6), Numbered("barrier_", 1, 4),
                    Numbered("coin_", 1, 5), Numbered("stone", 1, 3), Numbered("countdown_", 1, 15), Numbered("suolian_", 1, 3),
                    Numbered("lock_", 1, 3), Numbered("chain", 1, 3)})
    bubbles.insert(bubbles.end(), list.begin(), list.end());
  const std::vector<std::string> drill = Join({Numbered("stone_", 1, 4), Numbered("ore_1_", 1, 3), Numbered("ore_2_", 1, 3),
                                               {"collect_shadow"}});
  // One checker covers both atlases, so a drill sprite may not repeat a bubble sprite either. A
  // name listed twice would fail as a repeat of itself.
  DrawnArt art;
  for (const std::string& name : bubbles) art.Check("Atlas/bubbles", name);
  // The shadow is allowed 16 colours, since a soft single-tone shape has few; the rest of the
  // drill art keeps the usual 40.
  for (const std::string& name : drill) art.Check("Atlas/drill", name, name == "collect_shadow" ? 16 : 40);
}

TEST_F(AssetManagerContentTest, EveryScreenSpriteIsInItsAtlasAndDrawnArt) {
  // Shared by all families, so a sprite should be listed under one family only. Plain fills need
  // just one colour but must still differ from the others in colour or size.
  DrawnArt art;
  for (const auto& family : enginetest::ScreenArt())
    for (const auto& [atlas, name] : family.sprites) {
      SCOPED_TRACE(family.name);
      art.Check(atlas, name, enginetest::IsPlainFill(name) ? 1 : 40);
    }
}

// The UI modules and parts the screens make by name: a skeleton module plays its skeleton on a
// canvas, a trail part draws a trail.
TEST_F(AssetManagerContentTest, EveryScreenModuleAndPartIsWhatItsCallerMakes) {
  for (const auto& family : enginetest::ScreenArt()) {
    for (const std::string& name : family.modules) {
      SCOPED_TRACE(name);
      // The template argument is the component the caller expects; a module without it gives null.
      auto* graphic = AssetManager::GetInstance().InstantiateRdModule<engine::SkeletonGraphic>(name);
      ASSERT_NE(graphic, nullptr);
      EXPECT_TRUE(graphic->valid());
      EXPECT_NE(graphic->GetComponent<qb::MarrowGraphic_Extend>(), nullptr);
      // Destroys each copy once checked, so the modules do not pile up in the scene. The trails
      // below are treated the same way, and the closing Frame() runs after both.
      engine::Destroy(graphic->gameObject());
    }
    for (const std::string& name : family.trails) {
      SCOPED_TRACE(name);
      auto* trail = AssetManager::GetInstance().InstantiatePart<engine::TrailRenderer>(name);
      ASSERT_NE(trail, nullptr);
      // A trail of zero width would exist but show nothing.
      EXPECT_GT(trail->startWidth(), 0);
      engine::Destroy(trail->gameObject());
    }
  }
  Frame();
}

}  // namespace
}  // namespace scenetest
