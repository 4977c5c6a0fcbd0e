/*
 * A player is built on an in-memory animation, the engine is stepped, and the tests check the
 * shown frame, the tick position and the mesh and materials it produces. One engine step advances
 * a playing action by one tick at normal time scale. Setting the asset builds the first mesh at
 * once, while later changes such as a suit or a mirror show up after a step. Override data
 * replaces the player's own action without moving its tick position.
 */
#include "corelib/clipanim/ClipAnimation.h"

#include <gtest/gtest.h>

#include "ClipAnimationFixture.h"

using cliptest::ClipAnimationTest;
using cliptest::ClipBinary;
using qb::ClipAnimation;

namespace {

// The frames a player shows over a number of frame steps.
std::vector<int> ShownFrames(engine::Engine& engine, ClipAnimation* player, int steps) {
  // The step comes before the reading, so the first entry is the frame after one tick, not the one
  // shown at the start.
  std::vector<int> frames;
  for (int i = 0; i < steps; ++i) {
    engine.Step();
    frames.push_back(player->GetShownFrameID());
  }
  return frames;
}

}  // namespace

TEST_F(ClipAnimationTest, LoopsPlaysOnceAndHolds) {
  auto* player = Player(cliptest::MakeAsset(cliptest::ThreeFrames()));
  ASSERT_TRUE(player->IsValid());
  // The first frame is up before any step and stands for tick 0. The list below therefore starts
  // at tick 1 and shows frame 0 only once before moving on.
  EXPECT_EQ(player->GetShownFrameID(), 0);
  // Durations 2, 1, 3: frame 0 for two ticks, frame 1 for one, frame 2 for three, then again.
  EXPECT_EQ(ShownFrames(*engine_, player, 7), (std::vector<int>{0, 1, 2, 2, 2, 0, 0}));

  int ends = 0;
  player->OnPlayOverWhenNotCircle().Add([&] { ++ends; });
  player->PlayAction(0, ClipAnimation::eNotCircle, false);
  EXPECT_EQ(ShownFrames(*engine_, player, 10), (std::vector<int>{0, 1, 2, 2, 2, 2, 2, 2, 2, 2}));
  // The last frame stays up for several more steps, but the end is reported a single time.
  EXPECT_EQ(ends, 1);
  player->PlayAction(1, false);  // any action re-arms the report
  ShownFrames(*engine_, player, 3);
  EXPECT_EQ(ends, 2);

  // Holding starts at sequence 1 and stays there. The expected vector is five entries of 1, not
  // the pair 5 and 1.
  player->PlayAction(0, ClipAnimation::eHold, false, 1, 0);
  EXPECT_EQ(ShownFrames(*engine_, player, 5), (std::vector<int>(5, 1)));
}

TEST_F(ClipAnimationTest, SameActionCheckChangesNothingNotEvenAPause) {
  auto* player = Player(cliptest::MakeAsset(cliptest::ThreeFrames()));
  engine_->Step();
  player->Pause();
  // With the last argument true, asking for the action already playing is ignored, so the pause
  // and the tick count of 1 survive. With false the action restarts from 0 and the pause is
  // lifted.
  player->PlayAction(0, true);
  EXPECT_TRUE(player->IsPause());
  EXPECT_EQ(player->GetCurrentSequenceDuration(), 1);
  player->PlayAction(0, false);
  EXPECT_FALSE(player->IsPause());
  EXPECT_EQ(player->GetCurrentSequenceDuration(), 0);
}

TEST_F(ClipAnimationTest, HalfTimeScaleDoublesEverySequence) {
  auto* player = Player(cliptest::MakeAsset(cliptest::ThreeFrames()));
  // The durations 2, 1 and 3 become 4, 2 and 6 steps. Frame 0 covers steps 1-3 after the initial
  // one, frame 1 steps 4-5 and frame 2 steps 6-11; step 12 wraps to frame 0.
  player->SetTimeScale(0.5f);
  EXPECT_EQ(ShownFrames(*engine_, player, 12), (std::vector<int>{0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 0}));
}

TEST_F(ClipAnimationTest, OverrideTickPastTheEndOfALoopingActionWraps) {
  auto* player = Player(cliptest::MakeAsset(cliptest::ThreeFrames()));
  // Total 6 ticks here; tick 10 of a loop is tick 4, frame 2, and the player stops ticking.
  player->SetOverrideActionData(0, 10, ClipAnimation::eCircle);
  EXPECT_EQ(ShownFrames(*engine_, player, 3), (std::vector<int>{2, 2, 2}));
  // Three steps have passed, yet the player's own position has not moved while the override was
  // active.
  EXPECT_EQ(player->GetCurrentSequenceDuration(), 0);
  // For a held override the second argument is a sequence index, not a tick, so 0 selects the
  // first sequence and its frame 0.
  player->SetOverrideActionData(0, 0, ClipAnimation::eHold);
  engine_->Step();
  EXPECT_EQ(player->GetShownFrameID(), 0);
  // Without the override the player picks up its own action where it stood, so the next step takes
  // it from 0 to 1.
  player->DisableOverrideActionData();
  engine_->Step();
  EXPECT_EQ(player->GetCurrentSequenceDuration(), 1);
}

TEST_F(ClipAnimationTest, OverrideTickTenOnATotalOfEightShowsTickTwo) {
  ClipBinary b = cliptest::ThreeFrames();
  b.actions[0] = {{2, 0}, {2, 1}, {4, 2}};  // ticks 0-1 frame 0, 2-3 frame 1
  auto* player = Player(cliptest::MakeAsset(b));
  // The total is 2 + 2 + 4 = 8, and 10 wraps to 2, the first tick of frame 1. A result one tick
  // too low would show frame 0.
  player->SetOverrideActionData(0, 10, ClipAnimation::eCircle);
  engine_->Step();
  EXPECT_EQ(player->GetShownFrameID(), 1);
}

TEST_F(ClipAnimationTest, QuarterTurnFlipSwapsTheQuadAndKeepsTheTopLeftCorner) {
  ClipBinary b;
  b.textures = {{"A", {}}};
  // The module is 20 wide and 10 high, so a quarter turn must give a quad 10 wide and 20 high.
  b.modules = {{0, 0, 0, 20, 10}};
  b.frames = {{{1, 0, 30, 40}}};
  b.actions = {{{1, 0}}};
  auto asset = cliptest::MakeAsset(b);
  // A scale of 1 keeps mesh units equal to pixels. It has to be set before the player is made,
  // since the mesh is built then.
  asset->DefaultScale_ = 1;
  auto* player = Player(asset);
  const auto& v = MeshOf(player).vertices();
  ASSERT_GE(v.size(), 4u);
  // Bounds are taken over all four corners, so the test does not depend on the order in which a
  // flip puts them.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int i = 0; i < 4; ++i) minX = std::min(minX, v[i].x), maxX = std::max(maxX, v[i].x), minY = std::min(minY, v[i].y), maxY = std::max(maxY, v[i].y);
  EXPECT_NEAR(maxX - minX, 10, 1e-4);
  EXPECT_NEAR(maxY - minY, 20, 1e-4);
  EXPECT_NEAR(minX, 30, 1e-4);
  // Mesh y points up while sprite y points down, so a sprite placed at y 40 has its top edge at
  // -40.
  EXPECT_NEAR(maxY, -40, 1e-4);
}

TEST_F(ClipAnimationTest, MirrorNegatesXAndWaitsForARebuild) {
  ClipBinary b;
  b.textures = {{"A", {}}};
  b.modules = {{0, 0, 0, 10, 10}};
  // Both frames hold the same sprite, so a change of frame alone cannot move the centre; only
  // mirroring can.
  b.frames = {{{0, 0, 10, 0}}, {{0, 0, 10, 0}}};
  b.actions = {{{1, 0}, {1, 1}}};
  auto asset = cliptest::MakeAsset(b);
  auto* player = Player(asset);
  float s = asset->DefaultScale_;
  auto centreX = [&] {
    const auto& v = MeshOf(player).vertices();
    return (v[0].x + v[1].x + v[2].x + v[3].x) / 4;
  };
  // The sprite runs from x 10 to 20, so its centre is 15 before scaling, and averaging the corners
  // ignores their order.
  EXPECT_NEAR(centreX(), 15 * s, 1e-5);
  player->Pause();
  player->SetFlipY(true);
  engine_->Step();
  EXPECT_NEAR(centreX(), 15 * s, 1e-5);  // nothing rebuilt yet
  // Each sequence lasts one tick, so the next step changes the frame and forces the rebuild that
  // picks up the mirror.
  player->Resume();
  engine_->Step();  // the next frame rebuilds
  EXPECT_NEAR(centreX(), -15 * s, 1e-5);
  // The override wins over the player's own flip, which is still true, and it takes effect even
  // though the player is paused before the step.
  player->SetOverrideFlipY(false);
  player->Pause();
  engine_->Step();
  EXPECT_NEAR(centreX(), 15 * s, 1e-5);
}

TEST_F(ClipAnimationTest, RunsOfOneTextureShareASubmesh) {
  ClipBinary b;
  b.textures = {{"A", {}}, {"B", {}}};
  b.modules = {{0, 0, 0, 8, 8}, {1, 0, 0, 8, 8}};
  std::vector<ClipBinary::Sprite> sprites;
  // The x position is worked out before the sprite is added, so the sprites land at 0, 10 and so
  // on up to 60.
  for (int module : {0, 0, 0, 1, 0, 0, 0}) sprites.push_back({0, module, 10 * static_cast<int>(sprites.size()), 0});
  b.frames = {sprites};
  b.actions = {{{1, 0}}};
  auto asset = cliptest::MakeAsset(b);
  auto* player = Player(asset);
  const auto& mesh = MeshOf(player);
  // Only neighbouring sprites are joined: the A runs on either side of B stay apart, which keeps
  // the draw order. Three quads of two triangles give 18 indices, and a single quad gives 6.
  ASSERT_EQ(mesh.subMeshCount(), 3);
  EXPECT_EQ(mesh.GetTriangles(0).size(), 18u);
  EXPECT_EQ(mesh.GetTriangles(1).size(), 6u);
  EXPECT_EQ(mesh.GetTriangles(2).size(), 18u);
  const auto& materials = player->GetComponent<engine::MeshRenderer>()->sharedMaterials();
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[0], asset->SourceMaterialList_[0]);
  EXPECT_EQ(materials[1], asset->SourceMaterialList_[1]);
  EXPECT_EQ(materials[2], asset->SourceMaterialList_[0]);
}

TEST_F(ClipAnimationTest, SpritesWithoutAMaterialAreLeftOut) {
  ClipBinary b;
  b.textures = {{"A", {}}, {"B", {}}};
  b.modules = {{0, 0, 0, 8, 8}, {1, 0, 0, 8, 8}};
  // The sprite of texture B comes first, so leaving it out would shift the second one if vertices
  // were packed.
  b.frames = {{{0, 1, 0, 0}, {0, 0, 10, 0}}};
  b.actions = {{{1, 0}}};
  auto* player = Player(cliptest::MakeAsset(b, 1));
  const auto& mesh = MeshOf(player);
  ASSERT_EQ(mesh.subMeshCount(), 1);
  // The indices start at 4: the sprite left out still keeps vertices 0-3, and the drawn one uses
  // 4-7.
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{4, 6, 5, 6, 7, 5}));
}

TEST_F(ClipAnimationTest, SuitsSwapATexturesMaterial) {
  auto asset = cliptest::MakeAsset(cliptest::ThreeFrames());
  auto gold = cliptest::SolidMaterial("A_gold", {1, 0.8f, 0, 1});
  asset->SuitMaterialsDic_[0] = {gold};
  auto* player = Player(asset);
  // The material is looked up again on each call, because a rebuild may replace the renderer's
  // list.
  auto material = [&] { return player->GetComponent<engine::MeshRenderer>()->sharedMaterials()[0]; };
  player->SetSuit(0, 3);  // no such suit: nothing changes
  // A value of -1 means that no suit is chosen for the texture.
  EXPECT_EQ(player->GetSuit(0), -1);
  player->SetSuit(0, 0);
  engine_->Step();
  EXPECT_EQ(player->GetSuit(0), 0);
  EXPECT_EQ(material(), gold);
  player->ClearAllSuitInfo();
  engine_->Step();
  EXPECT_EQ(material(), asset->SourceMaterialList_[0]);
}

TEST_F(ClipAnimationTest, WithoutUsableDataNothingTicksOrDraws) {
  auto broken = std::make_shared<qb::ClipAnimationDataAsset>("broken");
  // Two bytes are too few for even an empty file, so parsing fails.
  broken->ClipAnimationBin_ = std::vector<uint8_t>{0, 1};
  auto* player = Player(broken);
  EXPECT_FALSE(player->IsValid());
  EXPECT_EQ(player->GetComponent<engine::MeshFilter>()->mesh(), nullptr);
  engine_->Step();
  EXPECT_EQ(player->GetCurrentSequenceDuration(), 0);

  auto* other = Player(cliptest::MakeAsset(cliptest::ThreeFrames()));
  other->PlayAction(5, false);  // no such action: no ticks
  engine_->Step();
  EXPECT_EQ(other->GetCurrentSequenceDuration(), 1);
  EXPECT_EQ(other->GetShownFrameID(), -1);
  // An action that does not exist leaves the mesh in place but empty, unlike broken data, where no
  // mesh was ever set.
  EXPECT_EQ(MeshOf(other).GetTriangles(0).size(), 0u);
}
