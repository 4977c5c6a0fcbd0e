#include <gtest/gtest.h>

#include "board/fakes/BoardText.h"
#include "board/model/LevelModel.h"

using qb::BallAlignement;
using qb::BallType;
using qb::IntCoord;
using qb::LevelModel;
using qb::Property;
using qb::testing::BoardText;
using Cells = std::vector<IntCoord>;

TEST(LevelModelRegionsTest, CannonRayListsDestroyableCellsAndPassesChainedBalls) {
  // Given a right-pointing cannon at (6,3) with a chained ball at (6,5) and a gap at (6,8),
  auto board = BoardText::Filled(8, "1");
  board->Tile(6, 3).SetTypeId(BallType::eCannonRight);
  board->Tile(6, 5).SetProperty(Property::eIronChains, 1);
  board->Tile(6, 8).Reset();
  Cells ray;
  board->FindCannonRangeBubble(ray, BallType::eCannonRight, {6, 3}, {0, 8}, false);
  EXPECT_EQ(ray, (Cells{{6, 4}, {6, 6}, {6, 7}, {6, 9}, {6, 10}}));
  Cells withEmpty;
  board->FindCannonRangeBubble(withEmpty, BallType::eCannonRight, {6, 3}, {0, 8}, true);
  EXPECT_EQ(withEmpty.size(), 6u);
  Cells none;
  board->FindCannonRangeBubble(none, BallType::eRed, {6, 3}, {0, 8}, true);
  EXPECT_TRUE(none.empty());
}

TEST(LevelModelRegionsTest, SlantedRaysStopAtTheBandTheColumnAndTheGrid) {
  auto board = BoardText::Filled(100, "1");
  Cells blocked;
  board->FindRayRangeBubble({4, 2}, BallAlignement::kLeftTop, {4, 20}, blocked, false);
  EXPECT_TRUE(blocked.empty());
  Cells upLeft;
  board->FindRayRangeBubble({4, 2}, BallAlignement::kLeftTop, {0, 20}, upLeft, false);
  EXPECT_EQ(upLeft, (Cells{{3, 1}, {2, 1}, {1, 0}, {0, 0}}));
  Cells upLeftEdge;
  board->FindRayRangeBubble({4, 1}, BallAlignement::kLeftTop, {0, 20}, upLeftEdge, false);
  EXPECT_EQ(upLeftEdge, (Cells{{3, 0}, {2, 0}}));  // (1,-1) leaves the row
  // A band ending past the grid (the bottom line of a 100-row level) ends at row 99.
  Cells down;
  board->FindRayRangeBubble({97, 5}, BallAlignement::kRightBottom | BallAlignement::kCenter, {87, 101}, down, true);
  EXPECT_EQ(down, (Cells{{97, 5}, {98, 6}, {99, 6}}));
  // Flags go in the fixed order whatever their combination: centre, left, ..., right.
  Cells row;
  auto small = BoardText::Board({"1 1 1", " 1 1"});
  small->FindRayRangeBubble({0, 1}, BallAlignement::kRight | BallAlignement::kLeft, {0, 1}, row, false);
  EXPECT_EQ(row, (Cells{{0, 0}, {0, 2}}));
  // Masked and lamber-covered balls are hit although not destroyable by props.
  small->Tile(0, 2).SetProperty(Property::eIronChains, 1);
  small->Tile(0, 2).SetProperty(Property::eMask, 1);
  Cells masked;
  small->FindRayRangeBubble({0, 0}, BallAlignement::kRight, {0, 1}, masked, false);
  EXPECT_EQ(masked, (Cells{{0, 1}, {0, 2}}));
}

TEST(LevelModelRegionsTest, ArcheryAndDyeCannonDirections) {
  auto board = BoardText::Filled(10, "1");
  Cells arrow;  // 101 = anticlockwise, left-top
  board->FindArcheryRangeBubble(arrow, BallType::eArcheryLeftTopAnticlockwise, {2, 2}, {0, 9}, false);
  EXPECT_EQ(arrow, (Cells{{1, 1}, {0, 1}}));
  Cells dye;  // down-right from row 6 with the band [0, 8): only row 7
  board->FindDyeCannonRangeBubble(dye, BallType::eDyeCannonRedRightBottom, {6, 4}, {0, 8});
  EXPECT_EQ(dye, (Cells{{7, 4}}));
  Cells fromSeven;
  board->FindDyeCannonRangeBubble(fromSeven, BallType::eDyeCannonRedRightBottom, {7, 4}, {0, 8});
  EXPECT_TRUE(fromSeven.empty());
  Cells plain;
  board->FindDyeCannonRangeBubble(plain, BallType::eDyeCannon, {7, 4}, {0, 8});
  EXPECT_TRUE(plain.empty());
  Cells past;  // a band past the grid ends at row 99
  auto deep = BoardText::Filled(100, "1");
  deep->FindDyeCannonRangeBubble(past, BallType::eDyeCannonBlueLeftBottom, {97, 5}, {90, 101});
  EXPECT_EQ(past, (Cells{{98, 5}, {99, 4}}));
}

TEST(LevelModelRegionsTest, HorizontalBombSortsOutwardsLeftFirst) {
  auto board = BoardText::Filled(5, "1");
  Cells row;
  board->FindHorizontalBombRegion({3, 4}, row, false);
  ASSERT_EQ(row.size(), 9u);
  EXPECT_EQ((Cells(row.begin(), row.begin() + 4)), (Cells{{3, 3}, {3, 5}, {3, 2}, {3, 6}}));
  EXPECT_EQ(row.back(), IntCoord(3, 9));
}

TEST(LevelModelRegionsTest, HexagonalBombListsSpokesAndMaskedBallsTwice) {
  auto board = BoardText::Filled(10, "1");
  board->Tile(5, 4).SetProperty(Property::eMask, 1);  // left neighbour of (5,5)
  board->Tile(5, 8).Reset();                          // right spoke, radius 3
  Cells cells;
  board->FindHexagonalBombRegion({5, 5}, {0, 9}, cells, false);
  ASSERT_EQ(cells.size(), 18u);  // 18 spokes, one empty, one listed twice
  EXPECT_EQ((Cells(cells.begin(), cells.begin() + 3)), (Cells{{5, 4}, {5, 4}, {4, 5}}));
  Cells banded;
  board->FindHexagonalBombRegion({5, 5}, {5, 5}, banded, true);  // only the bomb's own row
  EXPECT_EQ(banded, (Cells{{5, 4}, {5, 4}, {5, 6}, {5, 3}, {5, 7}, {5, 2}, {5, 8}}));
}

TEST(LevelModelRegionsTest, BombRangeLightningBoosterAndInkpot) {
  auto board = BoardText::Board({"1 1 1 1", " 1 12 1", "1 1 . 1"});
  board->Tile(1, 0).isDropping = true;
  Cells bomb;
  board->FindBombRangeBubble({1, 1}, 1, bomb, true);
  // up-left, up-right, left (dropping: out), right, down-left, down-right (empty)
  EXPECT_EQ(bomb, (Cells{{0, 1}, {0, 2}, {1, 2}, {2, 1}, {2, 2}}));
  Cells row;
  board->FindPropLightingRangeBubble({1, 0}, row);
  EXPECT_EQ(row, (Cells{{1, 2}}));  // the black hole is not destroyable by props
  Cells ink;
  board->Tile(0, 2).SetProperty(Property::eLamber, 1);
  board->FindInkpotRangeBubble(ink, {0, 0});
  // ring 1 then ring 2 in ring order: (1,0) is dropping, (0,2) under lamber, (1,1) no colour
  EXPECT_EQ(ink, (Cells{{0, 1}, {2, 1}, {2, 0}}));
}

TEST(LevelModelRegionsTest, IceSpreadsToAtMostTwoEligibleNeighbours) {
  auto board = BoardText::Board({"1 1 1", " 1 1 1", "1 1 1"});
  Cells iced;
  board->IceSpread(iced, {1, 1}, nullptr);
  EXPECT_EQ(iced.size(), 2u);
  for (const IntCoord& c : iced) EXPECT_TRUE(board->Tile(c).HasProperty(Property::eIce));

  auto one = BoardText::Board({"1 7+eCobweb=1 12", " 1 9"});
  Cells single;
  Cells listed{{0, 0}};
  one->IceSpread(single, {1, 0}, &listed);
  EXPECT_TRUE(single.empty());  // (0,0) listed, cobweb over the ball, black hole, rock
  one->IceSpread(single, {1, 0}, nullptr);
  EXPECT_EQ(single, (Cells{{0, 0}}));
}

TEST(LevelModelRegionsTest, CountdownTicksAndTurnsToRock) {
  auto board = BoardText::Board({"1+eCountdown=3+eIce 2+eCountdown=1"});
  board->Tile(0, 1).SetTag(Property::eFly);
  std::vector<std::pair<IntCoord, int>> calls;
  auto record = [&](const IntCoord& c, int value) { calls.emplace_back(c, value); };
  board->Countdown({0, 0}, record);
  board->Countdown({0, 1}, record);
  EXPECT_EQ(board->Tile(0, 0).PropertyValue(Property::eCountdown), 2);
  EXPECT_TRUE(board->Tile(0, 1).IsBall(BallType::eRock));
  EXPECT_FALSE(board->Tile(0, 1).HasCoverPropertyWithoutCountdown());
  EXPECT_TRUE(board->Tile(0, 1).HasTag(Property::eFly));
  EXPECT_EQ(calls, (std::vector<std::pair<IntCoord, int>>{{{0, 0}, 2}, {{0, 1}, 0}}));
}

TEST(LevelModelRegionsTest, CobwebArmsPointAwayFromTheirCore) {
  // Core at (1,1) (odd row); arms store 1 + the bit of the direction from the core.
  // Left arm (1,0): kLeft = bit 1 -> 2; right-bottom arm (2,2): kRightBottom = bit 5 -> 6.
  auto board = BoardText::Board({"1 1 1", " 1+eCobweb=2 1+eCobweb=1 1", "1 1 1+eCobweb=6"});
  Cells arms;
  board->CobwebCoreDeath(arms, {1, 1});
  EXPECT_EQ(arms, (Cells{{1, 0}, {2, 2}}));
  EXPECT_TRUE(board->CobwebCoreFloating({1, 1}));
  EXPECT_FALSE(board->CobwebCoreFloating({0, 0}));  // (1,0) points away from (1,1), not from (0,0)
}
