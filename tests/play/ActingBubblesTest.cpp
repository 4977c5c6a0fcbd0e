/*
 * Plays the animations of single bubbles and checks the art they show, the sounds they start and
 * the states they report back. A typical test makes a bubble, triggers Active, Die, Show or a type
 * change, runs time forward and then looks at its config nodes and the Reports object. Some run
 * again with the art template removed, because callers wait for the reports whether or not
 * anything can be drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PieceFixture.h"
#include "play/bubbles/AddStepBubble.h"
#include "play/bubbles/WoodenCaskBubble.h"
#include "scene/CCParticle.h"
#include "services/record/UserManager.h"

namespace qb::testing {
namespace {

class ActingBubblesTest : public BoardPieceTest {};

TEST_F(ActingBubblesTest, APitcherReportsItsThrowThenItsEndWithOrWithoutArt) {
  Reports reports;
  Bubble* pitcher = Make(147);
  pitcher->Active(reports.Argument());
  Seconds(3);
  EXPECT_EQ(reports.states, (std::vector<int>{1, 0}));
  EXPECT_EQ(ToInt(pitcher->GetTypeId()), 147);  // type 0 keeps its type
  EXPECT_TRUE(Sounded("sounds/pachinko_show"));

  DropTemplate("pachinko");
  Bubble::ResetForTests();
  Reports bare;
  Bubble* without = Make(149);
  without->Active(bare.Argument().Set(static_cast<BallType>(148)));
  // No time has run since Active, so without art both reports arrive inside the call itself, still
  // in the order 1, 0. The type passed in the argument is taken over as well.
  EXPECT_EQ(bare.states, (std::vector<int>{1, 0}));
  EXPECT_EQ(ToInt(without->GetTypeId()), 148);
}

TEST_F(ActingBubblesTest, APitcherWearsItsColourAndAnOpenOneStandsOpen) {
  struct Case {
    int type;
    const char* skin;
    const char* animation;
  };
  // In these cases the types come in pairs from 146 on, the even one closed and the odd one open.
  // The distance halved gives the skin: 159 - 146 = 13, halved to 6, while 0 stands for "default".
  const Case cases[] = {{146, "default", "pachinko_stand"}, {147, "default", "pachinko_stand_1"},
                        {148, "1", "pachinko_stand"},       {159, "6", "pachinko_stand_1"}};
  for (const Case& c : cases) {
    Bubble* pitcher = Make(c.type);
    CCMarrow* art = pitcher->GetConfig().marrow.node.Get();
    EXPECT_EQ(SkinOf(art), c.skin) << c.type;
    EXPECT_EQ(Playing(art), c.animation) << c.type;
  }
  // Taking another colour's type with a throw changes the ball it shows.
  Bubble* pitcher = Make(148);
  pitcher->Active(ITileNode::Argument().Set(static_cast<BallType>(158)));
  Seconds(1);
  EXPECT_EQ(SkinOf(pitcher->GetConfig().marrow.node.Get()), "6");
  // In a colour-blind mode the ball wears that mode's symbol or pattern.
  UserManager::GetInstance()->user.colorBlindMode = 3;
  EXPECT_EQ(SkinOf(Make(150)->GetConfig().marrow.node.Get()), "2_sb");
  UserManager::GetInstance()->user.colorBlindMode = 0;
}

TEST_F(ActingBubblesTest, ABlackHoleBurstsInTheColourOfWhatItSwallows) {
  struct Case {
    int shot;
    const char* particle;  // empty: none
  };
  // A colour ball bursts in its own number, 3 here, and shot 201 gives a particle as well; 204 and
  // 208 are swallowed with no particle at all.
  for (const Case& c : {Case{3, "blackhole_3"}, Case{201, "blackhole_4"}, Case{204, ""}, Case{208, ""}}) {
    SCOPED_TRACE(c.shot);
    Bubble* hole = Make(12);
    hole->Active(ITileNode::Argument().Set(static_cast<BallType>(c.shot)));
    EXPECT_NE(hole->GetConfig().shineMarrow.node.Get(), nullptr);  // the attack plays
    // Looking for every listed particle name also catches a burst in the wrong colour for shots
    // that should have none.
    bool any = false;
    for (const char* name : {"blackhole_1", "blackhole_2", "blackhole_3", "blackhole_4", "blackhole_6"})
      any = any || Child<CCParticle>(hole, name);
    EXPECT_EQ(any, *c.particle != 0);
    if (*c.particle) {
      EXPECT_NE(Child<CCParticle>(hole, c.particle), nullptr);
    }
  }
}

TEST_F(ActingBubblesTest, AnInkPotReportsItsSplashAndItsEndWithNoCells) {
  Reports reports;
  // The argument carries only the callback and no target cells, and the pot must still report both
  // states, or a turn waiting for the end would hang.
  Make(35)->Die(reports.Argument());
  Seconds(3);
  EXPECT_EQ(reports.states, (std::vector<int>{1, 0}));
}

TEST_F(ActingBubblesTest, AddStepSignsArriveStackedHalfAUnitApart) {
  auto [layer, seam] = MakeLayer();
  // The signs gather at this static position, each raised by half a unit per index: 2 + 0 × 0.5, 2
  // + 1 × 0.5 and 2 + 2 × 0.5 give the heights 2, 2.5 and 3.
  AddStepBubble::counterPosition = {1, 2};
  // The vector gets its full size up front, so no element moves while the balls still have
  // callbacks that write to it.
  std::vector<Reports> reports(3);
  for (int i = 0; i < 3; ++i) {
    auto* ball = Bubble::Create(BallType::eAddStepAdd);
    layer->bubbleLayer()->AddChild(ball);
    ball->Die(reports[i].Argument().Set(i).Set(seam));
  }
  Seconds(0.55f);
  std::vector<float> heights;
  // The signs are children of the play layer and not of the bubble layer the balls were added to.
  // Their order there does not matter, as the heights are sorted.
  for (int i = 0; i < layer->transform()->childCount(); ++i) {
    auto* child = layer->GetChildByIndex<CCMarrow>(i);
    if (child && child->gameObject()->name() == "zhengfuqiu") heights.push_back(child->worldPosition().y);
  }
  ASSERT_EQ(heights.size(), 3u);
  std::sort(heights.begin(), heights.end());
  EXPECT_NEAR(heights[0], 2, 1e-4);
  EXPECT_NEAR(heights[1], 2.5, 1e-4);
  EXPECT_NEAR(heights[2], 3, 1e-4);
  for (const Reports& r : reports) EXPECT_EQ(r.states, std::vector<int>{0});
  AddStepBubble::counterPosition = {};
}

TEST_F(ActingBubblesTest, CasksLoseALevelWithACrack) {
  EXPECT_EQ(Make(231)->GetConfig().dieMarrow.animation, "barrier_dead_0");
  Bubble* wooden = Make(233);
  wooden->SetTypeId(static_cast<BallType>(232));
  CCMarrow* crack = wooden->GetConfig().dieMarrow.node.Get();
  ASSERT_NE(crack, nullptr);
  EXPECT_EQ(Playing(crack), "barrier_dead_2");
  EXPECT_FALSE(wooden->GetConfig().sprite.node.Get()->IsVisible());
  // The crack already playing belongs to the level just lost, while the config names the one for
  // the next loss: dead_2 for going from 233 to 232, then dead_1.
  EXPECT_EQ(wooden->GetConfig().dieMarrow.animation, "barrier_dead_1");
  Seconds(2);
  // Once the crack ends, its node is released and the sprite hidden behind it returns with the art
  // of the lower level.
  EXPECT_EQ(wooden->GetConfig().dieMarrow.node.Get(), nullptr);
  EXPECT_TRUE(wooden->GetConfig().sprite.node.Get()->IsVisible());
  EXPECT_EQ(SpriteOf(wooden), "barrier_2");

  Bubble* cask = Make(74);
  cask->SetTypeId(static_cast<BallType>(73));
  EXPECT_EQ(Playing(cask->GetConfig().dieMarrow.node.Get()), "barrier_dead_2");
  // Unlike the wooden cask above, this one keeps the same crack animation after dropping to 73.
  EXPECT_EQ(cask->GetConfig().dieMarrow.animation, "barrier_dead_2");
  EXPECT_EQ(cask->GetBallLevel(), 2);
}

TEST_F(ActingBubblesTest, TurningToStonePlaysOnceAndLetsGoOfItsShow) {
  Bubble* rock = Make(9);
  rock->Show();
  // The config does not hold on to the effect; it plays as a child of the rock and is gone once
  // finished.
  EXPECT_EQ(rock->GetConfig().showMarrow.node.Get(), nullptr);
  EXPECT_NE(Child<CCMarrow>(rock, "ball_effect"), nullptr);
  EXPECT_TRUE(Sounded("sounds/blockers/to_stone"));
  Seconds(3);
  EXPECT_EQ(Child<CCMarrow>(rock, "ball_effect"), nullptr);
}

}  // namespace
}  // namespace qb::testing
