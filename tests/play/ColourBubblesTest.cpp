/*
 * These tests cover balls that have or take on a colour: plain ones, mirrors and dye boxes. The
 * picture and the burst depend on the type and on the colour-blind mode kept in the user record,
 * while the effect at removal depends on the cause of death. Dyeing changes the type at once and
 * lets the picture follow when the animation allows. Several tests drop a skeleton template before
 * making a ball, to reach the path taken when that art is absent.
 */
#include <gtest/gtest.h>

#include "PieceFixture.h"
#include "play/bubbles/MirrorBubble.h"
#include "play/bubbles/NormalBubble.h"
#include "play/bubbles/SingleColorBoxBubble.h"
#include "scene/CCParticle.h"
#include "scene/CCSprite.h"
#include "services/record/UserManager.h"

namespace qb::testing {
namespace {

class ColourBubblesTest : public BoardPieceTest {
 protected:
  // The mode lives in a singleton that outlasts the fixture, so it is put back to 0 here.
  // Otherwise a later test would see sprites such as "red_s" where it expects "red".
  void TearDown() override {
    UserManager::GetInstance()->user.colorBlindMode = 0;
    BoardPieceTest::TearDown();
  }
};

TEST_F(ColourBubblesTest, ThePictureFollowsTheColourBlindMode) {
  struct Case {
    int mode;
    BallType type;
    const char* sprite;
  };
  // Mode 1 adds "s" to the sprite's name, mode 2 adds "b", and mode 3 adds both, as in "green_sb".
  for (const Case& c : {Case{0, BallType::eRed, "red"}, Case{1, BallType::eRed, "red_s"}, Case{2, BallType::eDarkBlue, "blue_b"},
                        Case{3, BallType::eGreen, "green_sb"}}) {
    UserManager::GetInstance()->user.colorBlindMode = c.mode;
    EXPECT_EQ(SpriteOf(Make(c.type)), c.sprite);
  }
  std::string grey = SpriteOf(Make(BallType::eGrey));
  // Grey has three pictures and the test accepts whichever one the ball took.
  EXPECT_TRUE(grey == "gray_1" || grey == "gray_2" || grey == "gray_3") << grey;
}

TEST_F(ColourBubblesTest, MatchingBurstsWithTheModesSkeletonAndParticle) {
  UserManager::GetInstance()->user.colorBlindMode = 3;
  Bubble* red = Make(BallType::eRed);
  EXPECT_EQ(red->GetConfig().dieMarrow.name, "basic_element_b");
  red->Die(ITileNode::Argument().Set(BallDeleteType::eByMatching));
  auto* burst = Child<CCMarrow>(board, "basic_element_b");
  ASSERT_NE(burst, nullptr);
  // The skin is named by the number of the colour, and red is 6. The particle "dead_6_b" carries
  // the same number together with the suffix of the mode.
  EXPECT_EQ(SkinOf(burst), "6");
  EXPECT_EQ(burst->GetSortingLayerName(), "EffectLayer");
  EXPECT_NE(Child<CCParticle>(board, "dead_6_b"), nullptr);
  EXPECT_TRUE(Sounded("sounds/ball_dead_1"));

  Bubble* stone = Make(BallType::eGrey);
  stone->Die(ITileNode::Argument().Set(BallDeleteType::eByMatching));
  EXPECT_NE(Child<CCParticle>(board, "shikuai_boom"), nullptr);
  EXPECT_TRUE(Sounded("sounds/stone_dead"));
}

TEST_F(ColourBubblesTest, AGreyStoneWithoutItsBurstSkeletonHasNoParticle) {
  // Dropped before the stone is made, so the ball never has the skeleton to burst with.
  DropTemplate("basic_element");
  Bubble* stone = Make(BallType::eGrey);
  stone->Die(ITileNode::Argument().Set(BallDeleteType::eByMatching));
  EXPECT_EQ(Child<CCParticle>(board, "shikuai_boom"), nullptr);
  Make(BallType::eYellw)->Die(ITileNode::Argument().Set(BallDeleteType::eByMatching));
  EXPECT_NE(Child<CCParticle>(board, "dead_yellow"), nullptr);  // a colour falls back to its old burst
}

TEST_F(ColourBubblesTest, TheRemovalEffectFollowsTheCause) {
  struct Case {
    BallDeleteType cause;
    const char* particle;  // none for an empty name
  };
  for (const Case& c : {Case{BallDeleteType::eByFlame, "dead_fireball"}, Case{BallDeleteType::eByLava, "dead_lave"},
                        Case{BallDeleteType::eByFall, ""}, Case{BallDeleteType::eByBlackHole, ""},
                        Case{BallDeleteType::eNone, ""}, Case{BallDeleteType::eByBomb, "dead_6"}}) {
    SCOPED_TRACE(static_cast<int>(c.cause));
    // The board is shared by the cases. It is emptied and given a frame to let the old children
    // go, or a particle of the case before could be counted.
    board->RemoveAllChildren();
    Frame();
    Make(BallType::eRed)->Die(ITileNode::Argument().Set(c.cause));
    // Counting the three names catches an extra effect as well as a missing one: a bomb must give
    // "dead_6" and neither of the others.
    int particles = 0;
    for (const char* name : {"dead_fireball", "dead_lave", "dead_6"}) particles += Child<CCParticle>(board, name) != nullptr;
    EXPECT_EQ(particles, *c.particle ? 1 : 0);
    if (*c.particle) {
      EXPECT_NE(Child<CCParticle>(board, c.particle), nullptr);
    }
  }
}

TEST_F(ColourBubblesTest, FallingAndSwallowedBallsScoreTheSpecialBreak) {
  GameLayer* layer = MakeNode<GameLayer>("layer");
  Make(BallType::eRed)->Die(ITileNode::Argument().Set(BallDeleteType::eByFall));
  Make(BallType::eRed)->Die(ITileNode::Argument().Set(BallDeleteType::eByBlackHole));
  // Both deaths pay into the same layer, so 40 is the sum of the two.
  EXPECT_EQ(layer->Score(), 40);
}

TEST_F(ColourBubblesTest, DyeingFadesTheNewColourInUnderTheChangeAnimation) {
  Bubble* ball = Make(BallType::eRed);
  ball->Dye(BallType::eGreen);
  // The new type counts from the moment of the call, so game logic sees green while the player
  // still sees red.
  EXPECT_EQ(ball->GetTypeId(), BallType::eGreen);
  EXPECT_EQ(SpriteOf(ball), "red");  // until the change ends
  CCMarrow* change = ball->GetConfig().showMarrow.node.Get();
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(SkinOf(change), "eGreen");
  // During the change the new colour sits in a second sprite of its own. Both it and the animation
  // must be gone at the end, when the main sprite takes over.
  EXPECT_NE(ball->GetConfig().showSprite.node.Get(), nullptr);
  EXPECT_TRUE(Sounded("sounds/pop_colorchange"));
  // The wait is read from the skeleton, so it follows the art if the animation is retimed. The
  // extra tenth of a second gets past its last frame.
  Seconds(change->GetAnimationDuration("boom2") + 0.1f);
  EXPECT_EQ(SpriteOf(ball), "green");
  EXPECT_EQ(ball->GetConfig().showMarrow.node.Get(), nullptr);
  EXPECT_EQ(ball->GetConfig().showSprite.node.Get(), nullptr);

  DropTemplate("change_color");
  Bubble* plain = Make(BallType::eRed);
  plain->Dye(BallType::eDarkBlue);
  EXPECT_EQ(SpriteOf(plain), "blue");  // at once without the art
}

TEST_F(ColourBubblesTest, AMirrorShowsItsColourThroughItsGlass) {
  auto* empty = static_cast<MirrorBubble*>(Make(BallType::eMirror));
  // Colour 0 means no colour, so the mirror stays empty and has no inner ball.
  empty->Dye(0);
  EXPECT_EQ(empty->GetTypeId(), BallType::eMirror);
  EXPECT_EQ(empty->Inner(), nullptr);
  empty->Dye(3);
  // A mirror's type is 48 plus its colour: 48 + 3 = 51 here and 48 + 6 = 54 below.
  EXPECT_EQ(ToInt(empty->GetTypeId()), 51);
  ASSERT_NE(empty->Inner(), nullptr);
  // The inner ball is a piece in its own right with the plain colour's type, and the mirror draws
  // it as a child at order 5.
  EXPECT_EQ(empty->Inner()->GetTypeId(), BallType::eLightBlue);
  EXPECT_EQ(empty->Inner()->GetLocalZOrder(), 5);

  empty->Dye(6);  // the change comes at the animation's "bianse"
  EXPECT_EQ(ToInt(empty->GetTypeId()), 54);
  Seconds(1.5f);
  EXPECT_EQ(empty->Inner()->GetTypeId(), BallType::eRed);
  EXPECT_TRUE(empty->GetConfig().sprite.node.Get()->IsVisible());

  GameLayer* layer = MakeNode<GameLayer>("layer");
  empty->Die(ITileNode::Argument().Set(BallDeleteType::eByMatching));
  EXPECT_EQ(layer->Score(), 10);  // the mirror's, not its inner ball's as well
}

TEST_F(ColourBubblesTest, ADyeBoxTakesTheLaunchersColour) {
  auto* box = static_cast<SingleColorBoxBubble*>(Make(BallType::eSingleColorBox));
  box->Dye(4);
  EXPECT_EQ(box->GetBallColor(), BallType::eYellw);
  // The box keeps its own look and shows the colour as a skin of its skeleton. Colour 0 takes it
  // back to the empty box with the skin "eNull".
  EXPECT_EQ(SkinOf(box->GetConfig().marrow.node.Get()), "eYellw");
  box->Dye(0);
  EXPECT_EQ(box->GetTypeId(), BallType::eSingleColorBox);
  EXPECT_EQ(SkinOf(box->GetConfig().marrow.node.Get()), "eNull");

  DropTemplate("change_color");
  // The reset comes after the template is dropped and before the next box is made, so that box
  // starts without "change_color". It then shows its colour by playing a different standing
  // animation instead of changing skin.
  Bubble::ResetForTests();
  auto* effect = static_cast<SingleColorBoxBubble*>(Make(BallType::eSingleColorBox));
  EXPECT_EQ(Playing(effect->GetConfig().marrow.node.Get()), "dyeing_grey_stand");
  effect->Dye(2);
  EXPECT_EQ(Playing(effect->GetConfig().marrow.node.Get()), "dyeing_purple_stand");
}

}  // namespace
}  // namespace qb::testing
