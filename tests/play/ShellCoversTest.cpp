/*
 * Drives board covers through their arrival, state change, activation and death, and judges them
 * by what a player would see or hear: the playing animation, sprite visibility, sounds and
 * particles. Covers hang on the bubble layer of a play layer made during set-up. Some calls hand
 * that layer over in the argument, while others name none and rely on it being the running one.
 * Animations advance just when a test runs frames, so each check after a wait depends on the time
 * given before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "PieceFixture.h"
#include "play/covers/CobwebCover.h"
#include "scene/CCParticle.h"

namespace qb::testing {
namespace {

class ShellCoversTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    // The base set-up has to come first, since it starts the engine and loads the templates that
    // the layer and covers are built from.
    layers = MakeLayer();
  }
  Cover* Make(Property p, int32_t branch) {
    Cover* cover = Cover::Create(p, branch);
    layers.game->bubbleLayer()->AddChild(cover);
    return cover;
  }
  Layers layers{};
};

TEST_F(ShellCoversTest, SpreadIceHidesItsSpriteWhileItArrives) {
  Cover* ice = Make(Property::eIce, 1);
  CCSprite* sprite = ice->GetConfig().sprite.node.Get();
  ice->Show();
  // The arrival is a skeleton node of its own, shown in place of the sprite. Once it has played
  // out, the node is gone and the sprite returns.
  ASSERT_NE(ice->GetConfig().showMarrow.node.Get(), nullptr);
  EXPECT_FALSE(sprite->IsVisible());
  Seconds(3);
  EXPECT_TRUE(sprite->IsVisible());
  EXPECT_EQ(ice->GetConfig().showMarrow.node.Get(), nullptr);

  Cover* breaking = Make(Property::eIce, 1);
  breaking->Show();
  // The handle reads null once its node is destroyed, where a raw pointer would dangle. Dying in
  // mid-arrival must take the arrival node along.
  engine::Handle<CCMarrow> arrival(breaking->GetConfig().showMarrow.node.Get());
  breaking->Die(ITileNode::Argument().Set(layers.seam));
  Frame();
  EXPECT_EQ(arrival.Get(), nullptr);
  EXPECT_TRUE(Sounded("sounds/dead_ice"));
}

TEST_F(ShellCoversTest, ACloakShowsTheOtherStateThenStandsInItsOwn) {
  for (auto [stage, show, stand] : {std::tuple{1, "cloak_show2", "cloak_stand1"}, std::tuple{2, "cloak_show1", "cloak_stand2"}}) {
    // The cloak starts in the opposite stage, 2 for stage 1 and 1 for stage 2, so that SetBranch
    // is a real change.
    Cover* cloak = Make(Property::eCloak, 3 - stage);
    cloak->SetBranch(ITileNode::Argument().SetBranch(stage));
    CCMarrow* art = cloak->GetConfig().marrow.node.Get();
    EXPECT_EQ(Playing(art), show);
    // The wait follows the clip's own length, so retimed art does not break the test; the extra
    // 0.05 s carries it past the switch to the standing clip.
    Seconds(art->GetAnimationDuration(show) + 0.05f);
    EXPECT_EQ(Playing(art), stand);
  }
  EXPECT_TRUE(Sounded("sounds/cloak_show"));
}

TEST_F(ShellCoversTest, ACobwebsOuterPiecesTurnToTheirSidesAndBreakOnce) {
  const float turns[] = {60, 0, -60, -120, -180, -240};
  std::vector<Cover*> web{Make(Property::eCobweb, 1)};
  for (int b = 2; b <= 7; ++b) {
    Cover* piece = Make(Property::eCobweb, b);
    // Both angles are brought into 0 to 360 before comparing, so -240 and 120 count as the same
    // turn. Adding 360 first matters because fmod keeps the sign of a negative value.
    float expected = std::fmod(turns[b - 2] + 360, 360.0f);
    EXPECT_NEAR(std::fmod(piece->GetConfig().marrow.node.Get()->GetRotation() + 360, 360.0f), expected, 0.01f) << b;
    web.push_back(piece);
  }
  EXPECT_FLOAT_EQ(web[0]->GetConfig().marrow.node.Get()->GetRotation(), 0);
  for (Cover* piece : web) piece->SetBranch(ITileNode::Argument().SetBranch(0));  // no layer: the running one
  EXPECT_TRUE(Sounded("sounds/zhizhuwang"));
  for (Cover* piece : web) {
    EXPECT_TRUE(piece->isDied());
    EXPECT_EQ(piece->GetSortingLayerName(), "EffectLayer");
  }
  web[0]->SetSortingOrder(1);
  // The order read back is not the one set: 1 becomes 401 for a cobweb and 501 for the wool cover
  // below.
  EXPECT_EQ(web[0]->GetSortingOrder(), 401);
  Cover* rain = Make(Property::eWool, 1);
  rain->SetSortingOrder(1);
  EXPECT_EQ(rain->GetSortingOrder(), 501);
}

TEST_F(ShellCoversTest, AFlipGateOpensAndClosesButNeverGoes) {
  Cover* gate = Make(Property::eFlip, 2);
  gate->SetBranch(ITileNode::Argument().SetBranch(1));
  CCMarrow* art = gate->GetConfig().marrow.node.Get();
  EXPECT_EQ(Playing(art), "open_show");
  Seconds(art->GetAnimationDuration("open_show") + 0.05f);
  EXPECT_EQ(Playing(art), "open_stand");
  // Branch 0 breaks a cobweb piece, but the gate takes it as one more state and stays alive.
  gate->SetBranch(ITileNode::Argument().SetBranch(0));
  EXPECT_FALSE(gate->isDied());
  EXPECT_EQ(gate->GetTag(), 0);
}

TEST_F(ShellCoversTest, ARainCloudSweepsThenBurstsOnTheRunningLayer) {
  Cover* rain = Make(Property::eWool, 1);
  // The callback keeps a pointer to this object, so it must outlive the sweep.
  Reports reports;
  rain->Active(reports.Argument());
  EXPECT_FALSE(rain->GetConfig().sprite.node.Get()->IsVisible());
  Seconds(4);
  // Comparing the whole list also proves that the callback ran exactly once.
  EXPECT_EQ(reports.states, std::vector<int>{0});
  EXPECT_TRUE(rain->GetConfig().sprite.node.Get()->IsVisible());
  rain->Die();  // no layer named
  // No frame runs after Die, so the particle has to be on the layer by the time the call returns.
  EXPECT_NE(Child<CCParticle>(layers.game, "dead_raincloud"), nullptr);
  EXPECT_TRUE(Sounded("sounds/dead_raincloud"));
}

}  // namespace
}  // namespace qb::testing
