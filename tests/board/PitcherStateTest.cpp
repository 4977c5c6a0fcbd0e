#include "board/stable/PitcherState.h"

#include <gtest/gtest.h>

#include <set>

#include "board/ChainFixture.h"
#include "board/seams/GameSortingLayers.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/CCNode.h"
#include "scene/SceneComponents.h"

using namespace qb;
using qb::testing::ChainTest;
using qb::testing::FakeBubble;
using PitcherStateTest = ChainTest;
using Pairs = std::vector<PitcherState::TargetIntCoord>;

namespace {
constexpr IntCoord kHoleLeft{95, 4};
constexpr IntCoord kHoleRight{95, 5};
}  // namespace

class PitcherBoardTest : public ChainTest {
 protected:
  // A full board of 100 rows (nothing below it) with a red open pitcher at (90,0) and the
  // only empty pair at (95,4), (95,5).
  void GivenOneHole() {
    GivenFilled(100, "1");
    Tile(90, 0).SetTypeId(BallType::ePitcherRedOpen);
    Tile(kHoleLeft.row, kHoleLeft.col).Reset();
    Tile(kHoleRight.row, kHoleRight.col).Reset();
  }
};

TEST_F(PitcherBoardTest, AnOpenPitcherThrowsTwoOfItsColourOnItsCuesAndClosesInAnotherColour) {
  GivenOneHole();
  // the pitcher's view wears its skeleton, whose throwing slot is scaled 0.6
  RegisterSceneComponents();
  AssetManager::ResetForTests();
  AssetManager::GetInstance().Load();
  CCMarrow* skeleton = CCMarrow::Create("pachinko");
  AssetManager::ResetForTests();
  ASSERT_NE(skeleton, nullptr);
  BubbleAt(90, 0)->node->AddChild(skeleton);
  PitcherState& state = ChainState<PitcherState>();
  state.OnEnter();
  // then the model changed at once: both targets hold red, the pitcher is closed in a new colour
  EXPECT_EQ(board->Tile(kHoleLeft).TypeId(), BallType::eRed);
  EXPECT_EQ(board->Tile(kHoleRight).TypeId(), BallType::eRed);
  BallType pitcher = Tile(90, 0).TypeId();
  EXPECT_EQ((ToInt(pitcher) - ToInt(BallType::ePitcherClose)) % 2, 0);
  EXPECT_NE(pitcher, BallType::ePitcherRedClose);
  EXPECT_EQ(state.Counter(), 2);
  // and the bubbles fly on the pitcher's cues: the first at the first animation's event
  FakeBubble* view = BubbleAt(90, 0);
  ITileNode::Argument first = view->lastArgument;
  EXPECT_EQ(layer->CountCalls("AddBubble"), 0);
  first.CallBack(1);
  EXPECT_EQ(layer->CountCalls("AddBubble"), 1);
  FakeBubble* ball = layer->BubbleAt(kHoleLeft);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->type, BallType::eRed);
  EXPECT_EQ(ball->node->GetSortingLayerName(), GameSortingLayers::FlyLayer);
  EXPECT_FLOAT_EQ(ball->node->GetScale(), 0.6f);
  // the first animation's end starts the second, with the new look; its event throws the second
  first.CallBack(0);
  EXPECT_EQ(view->lastArgument.ballType, pitcher);
  view->lastArgument.CallBack(1);
  view->lastArgument.CallBack(0);
  EXPECT_EQ(layer->CountCalls("AddBubble"), 2);
  // when both have landed, the chain goes on after a removal-and-falling pass
  Frame(30);
  engine::Vec2 expected = layer->ConvertToLocalPosition(kHoleLeft);
  EXPECT_NEAR(ball->node->GetPosition().x, expected.x, 1e-4);
  EXPECT_NEAR(ball->node->GetPosition().y, expected.y, 1e-4);
  EXPECT_FLOAT_EQ(ball->node->transform()->localScale().x, 1);
  EXPECT_EQ(ball->node->GetSortingLayerName(), GameSortingLayers::BubbleLayer);
  EXPECT_EQ(state.Counter(), 0);
  EXPECT_TRUE(context->needCheckFalling);
  EXPECT_NE(state.GetNextState(), nullptr);
}

TEST_F(PitcherBoardTest, TwoPitchersNeverShareACellAndTheOneLeftWithoutAPairStaysOpen) {
  // given two open pitchers and one hole of three cells, which holds two pairs sharing a cell
  GivenOneHole();
  Tile(90, 1).SetTypeId(BallType::ePitcherBlueOpen);
  Tile(95, 6).Reset();
  PitcherState& state = ChainState<PitcherState>();
  EXPECT_EQ(state.FindTargets(), (Pairs{{{95, 4}, {95, 5}}, {{95, 5}, {95, 6}}}));
  state.OnEnter();
  // then one pitcher threw into one pair, and the passes stopped when none was left
  EXPECT_EQ(state.Counter(), 2);
  int empty = 0;
  for (int c = 4; c <= 6; ++c) empty += Tile(95, c).IsUsed() ? 0 : 1;
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(Tile(90, 1).TypeId(), BallType::ePitcherBlueOpen);
}

TEST_F(PitcherBoardTest, WithNoPairAnywhereThePitcherStaysOpenAndTheChainGoesOn) {
  GivenFilled(100, "1");
  Tile(90, 0).SetTypeId(BallType::ePitcherRedOpen);
  PitcherState& state = ChainState<PitcherState>();
  state.OnEnter();
  EXPECT_EQ(Tile(90, 0).TypeId(), BallType::ePitcherRedOpen);
  EXPECT_NE(state.GetNextState(), nullptr);
}

TEST_F(PitcherStateTest, AClosedPitcherOpensThisTurnAndThrowsTheNext) {
  Given({"ePitcherGreenClose 1 1", " 1 1"});
  PitcherState& state = ChainState<PitcherState>();
  state.OnEnter();
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::ePitcherGreenOpen);
  EXPECT_TRUE(BubbleAt(0, 0)->Called("SetTypeId 157"));
  EXPECT_TRUE(BubbleAt(0, 0)->Called("Show"));
  EXPECT_EQ(state.Counter(), 0);
}

TEST_F(PitcherStateTest, PitchersRestWhenTheBoardHoldsNoColourBubbleOrCrystal) {
  Given({"ePitcherGreenClose ePitcherRedOpen eRock", " eRock eRock"});
  ChainState<PitcherState>().OnEnter();
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::ePitcherGreenClose);
  EXPECT_EQ(Tile(0, 1).TypeId(), BallType::ePitcherRedOpen);
}

TEST_F(PitcherStateTest, PairsLieInTheDestroyRowsAndTheRowBelowAndNeedNoBubbleInTheTopRow) {
  // given a row-0 gap without bubbles next to it
  Given({". . eRock"});
  Pairs pairs = ChainState<PitcherState>().FindTargets();
  EXPECT_NE(std::find(pairs.begin(), pairs.end(), PitcherState::TargetIntCoord{{0, 1}, {0, 0}}), pairs.end());
  EXPECT_NE(std::find(pairs.begin(), pairs.end(), PitcherState::TargetIntCoord{{0, 0}, {0, 1}}), pairs.end());
  // given 20 rows (destroy rows 7 to 19) with a gap above them
  GivenFilled(20, "1");
  Tile(5, 3).Reset();
  Tile(5, 4).Reset();
  for (const auto& pair : ChainState<PitcherState>().FindTargets()) {
    EXPECT_GE(pair.item1.row, 7);
    EXPECT_LE(pair.item1.row, 20);
  }
}

TEST_F(PitcherStateTest, InALevelOfOneColourAPitcherKeepsItsColourAfterOneDraw) {
  Given({"ePitcherPurpleOpen 2 2", " 2 2"}, {"colors 2"});
  layer->viewsReportAtOnce = true;
  PlayTurn();
  EXPECT_TRUE(TurnEnded());
  EXPECT_EQ(Tile(0, 0).TypeId(), BallType::ePitcherPurpleClose);
}
