#include "board/rules/GamePlayLogic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"
#include "board/rules/BubbleScore.h"

using qb::BallDeleteType;
using qb::BallType;
using qb::GameItemActionType;
using qb::GamePlayLogic;
using qb::IntCoord;
using qb::Property;
using qb::testing::BoardText;
using qb::testing::PlayBoard;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {
using Kind = GameItemActionType;
using Arg = GamePlayLogic::DeleteArgumentExt;
}  // namespace

TEST(GamePlayLogicTest, AnEmptyDeleteQueuesNothing) {
  PlayBoard play({"1 1"});
  std::vector<IntCoord> none;
  EXPECT_FALSE(play.logic.DeleteBubbles(none, BallDeleteType::eByMatching));
  EXPECT_FALSE(play.logic.DeleteCovers(none, true, true, 0));
  EXPECT_TRUE(play.Destroys().empty());
}

TEST(GamePlayLogicTest, DelaysFollowTheOptions) {
  // Given balls at hex distances 0, 1, sqrt 3 and sqrt 7 from (2, 4),
  const std::vector<IntCoord> list{{0, 6}, {2, 5}, {0, 4}, {2, 4}};
  struct Case {
    const char* name;
    Arg argument;
    std::vector<float> delays;  // in the order sorted from (2, 4)
  } cases[] = {
      {"rings of 0.05 s from the origin", Arg(true, 0.2f, false).Set(IntCoord{2, 4}), {0.2f, 0.25f, 0.3f, 0.35f}},
      {"unstaggered", Arg(false, 0.2f, false), {0.2f, 0.2f, 0.2f, 0.2f}},
      {"unstaggered bomb ball adds a frame", Arg(false, 0.2f, false).Set(BallType::eBomb3), {0.2f + 1 / 60.0f, 0.2f + 1 / 60.0f, 0.2f + 1 / 60.0f, 0.2f + 1 / 60.0f}},
  };
  for (const Case& c : cases) {
    PlayBoard play(BoardText::Filled(3, "1"));
    std::vector<IntCoord> cells{{2, 4}, {0, 6}, {2, 5}, {0, 4}};
    // When they are deleted as touched cells (no neighbour effects),
    ASSERT_TRUE(play.logic.DeleteBubbles(cells, BallDeleteType::eByCollision, c.argument)) << c.name;
    // then the list is sorted by distance and every ball pops at its delay.
    EXPECT_EQ(cells, (std::vector<IntCoord>{{2, 4}, {2, 5}, {0, 4}, {0, 6}})) << c.name;
    EXPECT_EQ(play.Cells(Kind::kItemColorDelete), cells) << c.name;
    EXPECT_THAT(play.Delays(Kind::kItemColorDelete), Pointwise(FloatNear(1e-6f), c.delays)) << c.name;
  }
  // Without an origin the first cell of the list is the reference.
  PlayBoard play(BoardText::Filled(3, "1"));
  std::vector<IntCoord> cells = list;
  play.logic.DeleteBubbles(cells, BallDeleteType::eByCollision);
  EXPECT_EQ(cells.front(), (IntCoord{0, 6}));
  EXPECT_THAT(play.Delays(Kind::kItemColorDelete), Pointwise(FloatNear(1e-6f), std::vector<float>{0, 0.1f, 0.1f, 0.15f}));
}

TEST(GamePlayLogicTest, ALandedMatchPopsTheGroupAndRecordsIt) {
  // Given two blue balls and a ball with a second colour, the combo at 2,
  PlayBoard play({
      "1 1 1+eColor=5 6",
      " 6 6 6",
  });
  play.context.combo = 2;
  // when a blue shot lands under them,
  EXPECT_TRUE(play.Land({1, 1}, BallType::eDarkBlue));
  // then the group of four pops ring by ring from the landing cell,
  EXPECT_EQ(play.Cells(Kind::kItemColorDelete), (std::vector<IntCoord>{{1, 1}, {0, 1}, {0, 2}, {0, 0}}));
  EXPECT_THAT(play.Delays(Kind::kItemColorDelete), Pointwise(FloatNear(1e-6f), std::vector<float>{0, 0.05f, 0.05f, 0.1f}));
  for (auto* record : play.Records(Kind::kItemColorDelete)) {
    EXPECT_EQ(record->deleteByType, BallDeleteType::eByMatching);
    EXPECT_EQ(record->combo, 2);
    EXPECT_EQ(record->nodes.size(), 1u);
    EXPECT_FALSE(play.Tile(record->ItemPos1).IsUsed());
    EXPECT_TRUE(play.logic.dyings.contains(record->ItemPos1));
    EXPECT_EQ(play.layer.BubbleAt(record->ItemPos1), nullptr) << "node taken off the grid";
  }
  // the tally counts the second colour too, and the statistics list it as its own entry,
  EXPECT_EQ(play.turn.destroyBalls[BallType::eDarkBlue], 4);
  EXPECT_EQ(play.turn.destroyBalls[BallType::eGreen], 1);
  ASSERT_EQ(play.logic.statistics.dies.size(), 5u);
  EXPECT_EQ(play.logic.statistics.dies[2].type, BallType::eGreen);
  EXPECT_EQ(play.logic.statistics.dies[2].cover, Property::eColor);
  EXPECT_EQ(play.logic.statistics.dies[2].location, (IntCoord{0, 2}));
  // and the reds around it stay.
  EXPECT_TRUE(play.Tile({0, 3}).IsBall(BallType::eRed));
  EXPECT_TRUE(play.Tile({1, 2}).IsBall(BallType::eRed));
}

TEST(GamePlayLogicTest, TwoSameColouredNeighboursAreNoMatch) {
  PlayBoard play({"1 6 1"});
  EXPECT_FALSE(play.Land({1, 0}, BallType::eDarkBlue));
  EXPECT_TRUE(play.Destroys().empty());
  EXPECT_TRUE(play.Tile({1, 0}).IsBall(BallType::eDarkBlue));
}

TEST(GamePlayLogicTest, EveryCoverOfTheListTakesItsHitBeforeAnyBallGoes) {
  // Given a match whose middle ball is under water and whose far ball is locked twice,
  PlayBoard play({"2 2+eWater 2 2+eLock=2"});
  // when the group is deleted,
  play.Land({1, 0}, BallType::ePurple);
  // then the covers break first, and their balls stay.
  EXPECT_THAT(play.Kinds(), ElementsAre(Kind::kItemWaterBreak, Kind::kItemLockBreak, Kind::kItemColorDelete, Kind::kItemColorDelete,
                                        Kind::kItemColorDelete));
  EXPECT_EQ(play.Cells(Kind::kItemColorDelete), (std::vector<IntCoord>{{1, 0}, {0, 0}, {0, 2}}));
  EXPECT_TRUE(play.Tile({0, 1}).IsBall(BallType::ePurple));
  EXPECT_FALSE(play.Tile({0, 1}).HasProperty(Property::eWater));
  EXPECT_EQ(play.Tile({0, 3}).PropertyValue(Property::eLock), 1);
  EXPECT_EQ(play.Records(Kind::kItemLockBreak)[0]->addInt, 1);
}

TEST(GamePlayLogicTest, EmptyAndDroppingCellsAreIgnored) {
  PlayBoard play({"1 . 1"});
  play.Tile({0, 2}).isDropping = true;
  std::vector<IntCoord> cells{{0, 1}, {0, 2}, {5, 5}};
  play.logic.DeleteBubbles(cells, BallDeleteType::eByBomb);
  EXPECT_TRUE(play.Destroys().empty());
  EXPECT_TRUE(play.turn.destroyBalls.empty());
  EXPECT_TRUE(play.logic.statistics.dies.empty());
}

TEST(GamePlayLogicTest, NeighboursReactToAMatchedBall) {
  // Each case: a red pair on row 0 matched by a red shot at (1, 0); the neighbour sits at (0, 2),
  // next to one matched ball.
  struct Case {
    const char* neighbour;
    std::vector<Kind> records;  // besides the three pops, in list order
    const char* after;          // the neighbour's cell code afterwards
  } cases[] = {
      {"55", {Kind::kItemCrystalDyed}, "6"},
      {"55+eIce", {}, "55+eIce"},  // ice prevents dyeing
      {"16", {Kind::kItemMultiColorBoxDelete}, "."},
      {"1+eWool", {Kind::kItemWoolBreak}, "1"},
      {"1+eLamber", {Kind::kItemLamberBreak}, "1"},
      {"56", {Kind::kItemGoldCoinDelete}, "."},
      {"74", {Kind::kItemCaskDelete}, "73"},
      {"72", {Kind::kItemCaskDelete}, "."},
      {"232", {Kind::kItemWoodenCaskDelete}, "231"},
      {"56+eUFO", {}, "56+eUFO"},
      {"56+eFlip=2", {}, "56+eFlip=2"},
      {"56+eCloak=2", {}, "56+eCloak=2"},
      {"56+eIce", {}, "56+eIce"},  // a cover keeps the coin
      {"9", {}, "9"},              // props cannot touch a rock
  };
  for (const Case& c : cases) {
    std::string row = std::string("6 6 ") + c.neighbour;
    PlayBoard play({row});
    play.Land({1, 0}, BallType::eRed);
    std::vector<Kind> kinds = play.Kinds();
    std::erase(kinds, Kind::kItemColorDelete);
    EXPECT_EQ(kinds, c.records) << c.neighbour;
    EXPECT_EQ(play.Code({0, 2}), PlayBoard::NormalCode(c.after)) << c.neighbour;
    // neighbour removals are not counted
    EXPECT_EQ(play.logic.statistics.dies.size(), 3u) << c.neighbour;
  }
}

TEST(GamePlayLogicTest, CoversAroundALandingBreakWoolAlwaysAndLamberOnlyAfterAMatch) {
  for (bool matched : {false, true}) {
    // Given a wool-covered and a lamber-covered ball next to the landing,
    PlayBoard play({"3+eWool 4+eLamber 4+eWool"});
    std::vector<IntCoord> cells{{0, 0}, {0, 1}, {0, 2}};
    // when their covers are hit,
    EXPECT_TRUE(play.logic.DeleteCovers(cells, matched, true, 0.5f));
    // then wool breaks either way, lamber only for a match (with the cause its view step reads),
    std::vector<Kind> expected{Kind::kItemWoolBreak, Kind::kItemWoolBreak};
    if (matched) expected.insert(expected.begin() + 1, Kind::kItemLamberBreak);
    EXPECT_EQ(play.Kinds(), expected) << matched;
    EXPECT_EQ(play.Tile({0, 1}).HasProperty(Property::eLamber), !matched);
    if (matched) {
      EXPECT_EQ(play.Records(Kind::kItemLamberBreak)[0]->deleteByType, BallDeleteType::eByMatching);
    }
    // and the stagger is the distance over 60 seconds a unit: under a millisecond.
    EXPECT_THAT(play.Delays(Kind::kItemWoolBreak), Pointwise(FloatNear(1e-6f), std::vector<float>{0.5f, 0.5f + 2 * 0.05f / 60}));
    // No ball goes.
    EXPECT_TRUE(play.Tile({0, 0}).IsUsed());
    EXPECT_TRUE(play.Tile({0, 1}).IsUsed());
  }
}

TEST(GamePlayLogicTest, FindDeleteBubbleKeepsOnlyMatchesUnlessAskedForTheWholeGroup) {
  PlayBoard play({"5 5 2"});
  std::vector<IntCoord> group;
  play.logic.FindDeleteBubble({0, 0}, BallType::eGreen, group, true);
  EXPECT_TRUE(group.empty());
  play.logic.FindDeleteBubble({0, 0}, BallType::eGreen, group, false);
  EXPECT_EQ(group, (std::vector<IntCoord>{{0, 0}, {0, 1}}));
  group.clear();
  play.logic.FindDeleteBubble({0, 2}, BallType::ePropBomb, group, true);
  EXPECT_EQ(group, (std::vector<IntCoord>{{0, 2}}));
}

TEST(GamePlayLogicTest, TheMostFrequentColourIsTheFirstMetOnTies) {
  struct Case {
    std::string_view row;
    BallType most;
  } cases[] = {
      {"6 1 1 6", BallType::eRed},
      {"6 1 1+eColor=3 3 3", BallType::eLightBlue},
      {"49 49 1", BallType::eMirrorBlue},  // mirrors count as their own kind
      {"1+eLamber 1+eFlip=2 1+eCloak=2 2", BallType::ePurple},
      {". 7 9", BallType::eNull},
  };
  for (const Case& c : cases) {
    PlayBoard play({c.row});
    EXPECT_EQ(play.logic.ColorMostCount({0, 5}), c.most) << c.row;
  }
  PlayBoard play({"6 1 1+eColor=6"});
  auto counts = play.logic.ColorCounts({0, 1});
  EXPECT_EQ(counts.at(BallType::eRed), 2);
  EXPECT_EQ(counts.at(BallType::eDarkBlue), 2);
  EXPECT_EQ(play.logic.ColorMostCount({1, 5}), BallType::eNull) << "rows past the balls";
}

TEST(GamePlayLogicTest, GreyBallsPopWithTheCauseAndCombo) {
  PlayBoard play({"7"});
  play.context.combo = 3;
  play.logic.DeleteBubbles({0, 0}, BallDeleteType::eByBomb, 0.25f, BallType::eNull, nullptr);
  auto records = play.Records(Kind::kItemDelete);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->combo, 3);
  EXPECT_EQ(records[0]->deleteByType, BallDeleteType::eByBomb);
  EXPECT_FLOAT_EQ(records[0]->delay, 0.25f);
  EXPECT_EQ(play.turn.destroyBalls[BallType::eGrey], 1);
  EXPECT_FALSE(play.logic.dyings.contains({0, 0})) << "only colour pops hold falling";
}

TEST(GamePlayLogicTest, AMatchedMirrorDyesANeighbouringCrystalInItsColour) {
  // Given a blue mirror pair and a crystal beside them,
  PlayBoard play({"49 49 55"});
  // when a blue shot matches the mirrors,
  play.Land({1, 0}, BallType::eDarkBlue);
  // then the crystal takes colour 1 and a new ball takes its place, the old node playing above it.
  EXPECT_TRUE(play.Tile({0, 2}).IsBall(BallType::eDarkBlue));
  auto dyed = play.Records(Kind::kItemCrystalDyed);
  ASSERT_EQ(dyed.size(), 1u);
  EXPECT_EQ(dyed[0]->nodes.size(), 1u);
  qb::testing::FakeBubble* ball = play.layer.BubbleAt({0, 2});
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->type, BallType::eDarkBlue);
  EXPECT_EQ(play.Records(Kind::kItemMirrorDelete).size(), 2u);
  EXPECT_EQ(play.Records(Kind::kItemMirrorDelete)[0]->deleteByType, BallDeleteType::eByMatching);
}

TEST(GamePlayLogicTest, BouncesAddUp) {
  qb::GameStatistics statistics;
  EXPECT_EQ(statistics.AccumulateBounces(), 0);
  statistics.bounces = {0, 2, 1};
  EXPECT_EQ(statistics.AccumulateBounces(), 3);
}

TEST(GamePlayLogicTest, ThePopsCarryWhatTheirViewsScore) {
  // Given a blue pair matched by a shot, and a bomb booster blasting a blue and a crystal,
  PlayBoard match({"1 1 6"});
  match.Land({1, 0}, BallType::eDarkBlue);
  PlayBoard bomb({"1 200 55"});
  bomb.logic.DeleteBubbles({0, 1}, BallDeleteType::eByMatching, 0, BallType::ePropBomb, nullptr);
  // when each pop dies as its view step has it die (its cause, the combo after it, the layer),
  for (PlayBoard* play : {&match, &bomb}) {
    for (auto* pop : play->Records(Kind::kItemColorDelete)) {
      play->layer.ErasedAt(pop->ItemPos1)->Die(qb::ITileNode::Argument().Set(pop->deleteByType).SetCombo(pop->combo + 1).Set(&play->layer));
    }
    for (auto* pop : play->Records(Kind::kItemCrystalDelete)) {
      play->layer.ErasedAt(pop->ItemPos1)->Die(qb::ITileNode::Argument().Set(pop->deleteByType).Set(&play->layer));
    }
  }
  // then matched balls break for 10 each, and balls a special removes for 20 (crystals too).
  EXPECT_EQ(match.layer.score, 3 * qb::BubbleScore::BreakBall);
  EXPECT_EQ(bomb.layer.score, 2 * qb::BubbleScore::BreakBallBySpecial);
  EXPECT_EQ(qb::BubbleScore::ForDeath(BallType::eCrystal, BallDeleteType::eByMatching), 0);
  EXPECT_EQ(qb::BubbleScore::ForDeath(BallType::eMirrorRed, BallDeleteType::eByMatching), qb::BubbleScore::BreakBall);
  EXPECT_EQ(qb::BubbleScore::ForDeath(BallType::eRed, BallDeleteType::eByRest), qb::BubbleScore::RestBall);
}
