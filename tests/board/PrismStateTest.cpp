#include "board/stable/PrismState.h"

#include <gtest/gtest.h>

#include "board/ChainFixture.h"
#include "scene/AssetManager.h"
#include "scene/CCAnimation.h"
#include "scene/CCNode.h"

using namespace qb;
using qb::testing::ChainTest;
using PrismStateTest = ChainTest;

TEST_F(PrismStateTest, AGroupSharesOneNewColourSinglePrismsDrawTheirOwnAndHighGroupsStay) {
  // given prism group 3 led by colour 1, a group 7 prism, two single prisms (one with a second
  // colour) and a group 1 prism
  Given({"1+ePrismGroup=3 2+ePrismGroup=3 3+ePrismGroup=3 4+ePrismGroup=7 1+ePrism 2+ePrism+eColor=3 3+ePrismGroup=1"},
        {"colors 1 2 3 4"});
  for (int seed = 0; seed < 20; ++seed) {
    board->rand = RandomCustom(seed);
    BallType before[7];
    for (int c = 0; c < 7; ++c) before[c] = Tile(0, c).TypeId();
    BallType oldSecond = Tile(0, 5).SecondColor();
    PrismState(*machine).OnEnter();
    // the group of three shares a colour other than its first bubble's, kept in its group value
    BallType group = Tile(0, 0).TypeId();
    EXPECT_NE(group, before[0]);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(Tile(0, c).TypeId(), group) << c;
      EXPECT_EQ(Tile(0, c).PropertyValue(Property::ePrismGroup), 30 + ToInt(group)) << c;
    }
    EXPECT_EQ(Tile(0, 3).TypeId(), BallType::eYellw);
    EXPECT_EQ(Tile(0, 3).PropertyValue(Property::ePrismGroup), 74);
    // single prisms and group 1 change colour each; a new second colour differs from the new
    // colour and from the old second colour
    for (int c : {4, 5, 6}) EXPECT_NE(Tile(0, c).TypeId(), before[c]) << c;
    EXPECT_NE(Tile(0, 5).SecondColor(), Tile(0, 5).TypeId());
    EXPECT_NE(Tile(0, 5).SecondColor(), oldSecond);
  }
  // and the views follow the model
  EXPECT_TRUE(BubbleAt(0, 1)->Called(fmt::format("Dye {}", ToInt(Tile(0, 1).TypeId()))));
  EXPECT_TRUE(BubbleAt(0, 1)->Called(fmt::format("SetCover ePrismGroup {}", Tile(0, 1).PropertyValue(Property::ePrismGroup))));
  EXPECT_TRUE(BubbleAt(0, 4)->Called(fmt::format("SetCover ePrism {}", ToInt(Tile(0, 4).TypeId()))));
  EXPECT_TRUE(BubbleAt(0, 5)->Called(fmt::format("SetCover eColor {}", ToInt(Tile(0, 5).SecondColor()))));
}

TEST_F(PrismStateTest, WithoutAnotherColourToDrawPrismsKeepTheirColours) {
  // given a level of one colour whose prisms can take no other colour (and a second colour
  // outside the level's colours)
  Given({"2+ePrism 2+ePrismGroup=2 2+ePrismGroup=2 2+ePrism+eColor=4"}, {"colors 2"});
  PrismState(*machine).OnEnter();
  for (int c = 0; c < 4; ++c) EXPECT_EQ(Tile(0, c).TypeId(), BallType::ePurple) << c;
  EXPECT_EQ(Tile(0, 1).PropertyValue(Property::ePrismGroup), 22);
  EXPECT_EQ(Tile(0, 3).SecondColor(), BallType::eYellw);
  EXPECT_FALSE(BubbleAt(0, 0)->Called("Dye 2"));
}

TEST_F(PrismStateTest, WithTwoColoursThePrismTakesTheOtherAndItsSecondColourTheFirst) {
  Given({"2+ePrism+eColor=5 2+ePrismGroup=3 5+ePrismGroup=3"}, {"colors 2 5"});
  ChainState<PrismState>().OnEnter();
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::eGreen);
  EXPECT_EQ(Tile(0, 0).SecondColor(), BallType::ePurple);
  EXPECT_EQ(Tile(0, 1).TypeId(), BallType::eGreen);
  EXPECT_EQ(Tile(0, 2).TypeId(), BallType::eGreen);
}

TEST_F(PrismStateTest, AGroupBubblePlaysTheQuestionMarkClipWhenItsGroupChangesColour) {
  AssetManager::ResetForTests();
  AssetManager::GetInstance().Load();
  Given({"1+ePrismGroup=2 2+ePrism 3"}, {"colors 1 2 3"});
  ChainState<PrismState>().OnEnter();
  EXPECT_NE(BubbleAt(0, 0)->node->GetComponent<CCAnimation>(), nullptr);
  EXPECT_EQ(BubbleAt(0, 1)->node->GetComponent<CCAnimation>(), nullptr);
  AssetManager::ResetForTests();
}
