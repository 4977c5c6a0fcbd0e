/*
 * Builds bubbles by type number, kills them and checks the art, sound and reports that follow. Die
 * takes an argument whose callback records stages in Reports, where 0 is the end and earlier
 * stages are positive. The reports and the removal of the ball come with time, so tests step the
 * clock with Seconds or Frame before looking. To test fallbacks, a template is dropped and Bubble
 * reset before the ball is made.
 */
#include <gtest/gtest.h>

#include "PieceFixture.h"
#include "scene/CCParticle.h"

namespace qb::testing {
namespace {

class SimpleBubblesTest : public BoardPieceTest {};

TEST_F(SimpleBubblesTest, EachKindDiesWithItsArtAndSound) {
  struct Case {
    int type;
    const char* sound;  // empty: none of its own
  };
  for (const Case& c : {Case{119, "sounds/bomb"}, Case{14, "sounds/battle_bomb_die"}, Case{26, "sounds/slimebomb"},
                        Case{13, "sounds/cloud_hit"}, Case{55, "sounds/crystalball"}, Case{108, "sounds/leaf_dead"},
                        Case{224, "sounds/bigcoin_dead"}, Case{71, ""}, Case{78, ""}, Case{79, ""}, Case{62, ""},
                        Case{58, ""}, Case{43, ""}}) {
    SCOPED_TRACE(c.type);
    // Without the reset, a sound from an earlier case could satisfy this one.
    SoundManagerEx::ResetForTests();
    Reports reports;
    Bubble* ball = Make(c.type);
    // The ball is destroyed within the four seconds below, so its end is read through a handle
    // that turns null, not through the raw pointer.
    engine::Handle<Bubble> alive(ball);
    ball->Die(reports.Argument());
    EXPECT_EQ(ball->GetTag(), -1);
    if (*c.sound) {
      EXPECT_TRUE(Sounded(c.sound));
    }
    Seconds(4);
    EXPECT_EQ(alive.Get(), nullptr);
    ASSERT_FALSE(reports.states.empty());
    // Only the last stage is compared, since a kind may report others first: 224 gives 1 and then
    // 0.
    EXPECT_EQ(reports.states.back(), 0);
  }
}

TEST_F(SimpleBubblesTest, AGoldCoinShowsAndBreaksByItsLevel) {
  Bubble* coin = Make(58);
  EXPECT_EQ(SpriteOf(coin), "coin_3");
  EXPECT_EQ(coin->GetBallLevel(), 3);
  coin->Die();
  EXPECT_EQ(Playing(coin->GetConfig().dieMarrow.node.Get()), "goldcoin_dead_3");
}

TEST_F(SimpleBubblesTest, ABigCoinReportsItsBurstThenItsEnd) {
  Reports reports;
  Bubble* coin = Make(224);
  coin->Die(reports.Argument());
  EXPECT_EQ(coin->GetSortingLayerName(), "EffectLayer");
  Seconds(4);
  EXPECT_EQ(reports.states, (std::vector<int>{1, 0}));
}

TEST_F(SimpleBubblesTest, ACloudWithoutItsBreakAnimationBurstsThroughItsParticle) {
  DropTemplate("ball_effect");
  Bubble::ResetForTests();
  Bubble* cloud = Make(13);
  engine::Handle<Bubble> alive(cloud);
  cloud->Die();
  auto* burst = Child<CCParticle>(cloud, "dead_cloud");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->GetLocalZOrder(), 10);
  Seconds(5);
  EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(SimpleBubblesTest, ABombWithoutArtReportsOneStepLater) {
  DropTemplate("bomb");
  Bubble::ResetForTests();
  Reports reports;
  Bubble* bomb = Make(120);
  // With the skeleton dropped and the particle name cleared, neither form of death art is left.
  bomb->GetConfig().dieParticle.name.clear();
  bomb->Die(reports.Argument());
  // Even with nothing to play the report is deferred, so the caller never gets its callback from
  // inside Die.
  EXPECT_TRUE(reports.states.empty());
  Frame(2);
  EXPECT_EQ(reports.states, std::vector<int>{0});
}

TEST_F(SimpleBubblesTest, BombsShowTheirLevelAsPipsAndTheBlackHoleBombItsOwnLook) {
  // "" for the skeleton's own look, no skin chosen.
  const std::pair<BallType, const char*> cases[] = {
      {BallType::eBomb, ""},        {BallType::eBomb1, "1"},        {BallType::eBomb5, "5"},
      {BallType::eSlimebomb3, "3"},        {BallType::eSlimebomb11, "11"}, {BallType::ePropBlackHole, "blackhole"},
      {BallType::ePropBomb, ""}};
  for (auto [type, skin] : cases) EXPECT_EQ(SkinOf(Make(type)->GetConfig().marrow.node.Get()), skin) << BallTypeName(type);
}

TEST_F(SimpleBubblesTest, TheSlimeBombTakesItsOwnArtOnlyWhenItHasTheStand) {
  // The expected name depends on the loaded art: the skeleton must contain the stand animation,
  // not merely exist.
  EXPECT_EQ(Make(27)->GetConfig().marrow.name,
            TileNode::HasMarrow("ball_slime", "slimebomb_stand") ? "ball_slime" : "ball_effect");
  DropTemplate("ball_slime");
  Bubble::ResetForTests();
  EXPECT_EQ(Make(27)->GetConfig().marrow.name, "ball_effect");
  Bubble* flake = Make(79);
  flake->SetSortingOrder(7);
  // This kind adds 100 to the order it is given, so 7 reads back as 107.
  EXPECT_EQ(flake->GetSortingOrder(), 107);
}

}  // namespace
}  // namespace qb::testing
