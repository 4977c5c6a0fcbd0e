#include <gtest/gtest.h>

#include "board/fakes/BoardText.h"
#include "board/model/LevelModel.h"
#include "engine/core/Random.h"

using qb::BallType;
using qb::IntCoord;
using qb::LevelModel;
using qb::Property;
using qb::testing::BoardText;
using Cells = std::vector<IntCoord>;

TEST(LevelModelFlightsTest, WingedBallFliesToTheCeilingWhenTheBandsReachIt) {
  // Given a winged ball at (6,0) under full rows 1 to 5 and an empty ceiling cell (0,10),
  auto board = BoardText::Filled(7, "1");
  board->Tile(0, 10).Reset();
  for (int c = 1; c < 11; ++c) board->Tile(6, c).Reset();
  board->Tile(6, 0).SetProperty(Property::eFly, 1);
  board->Tile(6, 0).SetTypeId(BallType::eRed);
  // The free cells of row 6 have no support but the flyer itself.
  for (int c = 0; c < 10; ++c) board->Tile(5, c).isDropping = true;
  Cells to;
  board->TryFly(to, {6, 0}, 7, 3);
  ASSERT_EQ(to, (Cells{{0, 10}}));
  EXPECT_TRUE(board->Tile(0, 10).IsBall(BallType::eRed));
  EXPECT_TRUE(board->Tile(0, 10).HasProperty(Property::eFly));
  EXPECT_FALSE(board->Tile(6, 0).IsUsed());
}

TEST(LevelModelFlightsTest, StablePassRefusesCellsHeldOnlyByFallingBalls) {
  // Given a free cell (2,0) whose only support is a falling winged ball at (1,0),
  auto board = BoardText::Board({". . .", " 1", ". . .", " 6+eFly"});
  board->Tile(1, 0).SetProperty(Property::eBat, 1);
  board->Tile(1, 0).isDropping = true;
  board->Tile(3, 0).isDropping = true;
  // row 0 cells are candidates of the stable pass, so the flight goes there.
  Cells to;
  board->TryFly(to, {3, 0}, 4, 4);
  ASSERT_EQ(to.size(), 1u);
  EXPECT_EQ(to[0].row, 0);

  // With the ceiling taken, the non-stable pass may place it next to the falling ball.
  auto full = BoardText::Board({"1 1 1 1 1 1 1 1 1 1 1", " . . . . . . . . . .", ". . .", " 6+eFly"});
  for (int c = 0; c < 11; ++c) full->Tile(0, c).isDropping = true;
  full->Tile(0, 0).SetProperty(Property::eBat, 1);
  Cells near;
  full->TryFlyWithTile(near, full->Tile(3, 0), {3, 0}, 4, 4);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_TRUE(near[0] == IntCoord(1, 0));
  EXPECT_TRUE(full->Tile(3, 0).IsUsed());  // the lifted piece's old cell is not touched
}

TEST(LevelModelFlightsTest, NoFreeCellLeavesListAndBoardUnchanged) {
  auto board = BoardText::Filled(4, "1");
  board->Tile(3, 2).SetProperty(Property::eFly, 1);
  Cells to;
  board->TryFly(to, {3, 2}, 4, 11);
  EXPECT_TRUE(to.empty());
  EXPECT_TRUE(board->Tile(3, 2).HasProperty(Property::eFly));
}

TEST(LevelModelFlightsTest, UfoNeverLandsNextToAnotherUfoOrSite) {
  // Given a UFO at (3,0) under full rows and three free ceiling cells: (0,0) beside a UFO site,
  // (0,9) beside another UFO, and (0,5),
  auto board = BoardText::Filled(4, "1");
  for (int c : {0, 5, 9}) board->Tile(0, c).Reset();
  board->Tile(0, 1).SetProperty(Property::eUFOSite, 1);
  board->Tile(1, 9).SetProperty(Property::eUFO, 1);
  board->Tile(3, 0).SetProperty(Property::eUFO, 1);
  Cells to;
  board->TryUFOFly(to, {3, 0}, 4, 3);
  EXPECT_EQ(to, (Cells{{0, 5}}));
  EXPECT_TRUE(board->Tile(3, 0).HasProperty(Property::eUFO));  // the board is not changed
  EXPECT_FALSE(board->Tile(0, 5).IsUsed());
  // A cell reserved for another UFO (tagged) is no site either.
  board->Tile(0, 5).SetTag(Property::eUFO);
  Cells none;
  board->TryUFOFly(none, {3, 0}, 4, 3);
  EXPECT_TRUE(none.empty());
}

TEST(LevelModelFlightsTest, GoldPathLeadsToATopmostReachableEmptyCell) {
  // Given a gold piece at (4,2) with a corridor of empty cells up to (1,1),
  auto board = BoardText::Filled(5, "1");
  for (IntCoord c : {IntCoord(1, 1), IntCoord(2, 2), IntCoord(3, 1)}) board->Tile(c).Reset();
  Cells path;
  board->FindGoldFlyPath(path, {4, 2}, {0, 12});
  EXPECT_EQ(path, (Cells{{3, 1}, {2, 2}, {1, 1}}));
  // Rows past rows[1] are not entered; a piece with no empty neighbour gets no path.
  auto boxed = BoardText::Filled(3, "1");
  Cells none{{9, 9}};
  boxed->FindGoldFlyPath(none, {1, 1}, {0, 2});
  EXPECT_EQ(none, (Cells{{9, 9}}));
}

TEST(LevelModelFlightsTest, GoldPathNeverTakesTheLastOfTwoEqualDestinations) {
  // Given two topmost cells (1,0) and (1,1) one step from (2,1),
  auto board = BoardText::Filled(3, "1");
  board->Tile(1, 0).Reset();
  board->Tile(1, 1).Reset();
  for (uint32_t seed = 1; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    Cells path;
    board->FindGoldFlyPath(path, {2, 1}, {0, 12});
    EXPECT_EQ(path, (Cells{{1, 0}})) << seed;
  }
}

TEST(LevelModelFlightsTest, LightningPathPrefersTopmostThenHeavierBalls) {
  // Given a lightning start at (2,2) with plain neighbours, the topmost is taken first.
  auto board = BoardText::Board({". . . .", " . . . .", ". 1 62 2", " . 3 4", ". . . ."});
  Cells path{{2, 2}};
  board->FindLightningPath(path, {0, 10}, {});
  EXPECT_EQ(path, (Cells{{2, 2}, {2, 1}, {3, 1}, {3, 2}, {2, 3}}));

  // Between two neighbours in one row the protected ball wins.
  auto pair = BoardText::Board({"1 1+eIce", " 62"});
  Cells chosen{{1, 0}};
  pair->FindLightningPath(chosen, {0, 10}, {});
  EXPECT_EQ(chosen[1], IntCoord(0, 1));
  EXPECT_EQ(pair->WightForLightingPath({0, 1}), 2);
  EXPECT_EQ(pair->WightForLightingPath({1, 0}), 2);  // a lightning ball is no plain colour

  // An uncovered lightning neighbour is taken before anything else; a lone start stays alone.
  auto chain = BoardText::Board({"62 1", " 62"});
  Cells jump{{1, 0}};
  chain->FindLightningPath(jump, {0, 10}, {{0, 1}});
  EXPECT_EQ(jump, (Cells{{1, 0}, {0, 0}}));
  auto alone = BoardText::Board({". . .", " 62"});
  Cells single{{1, 0}};
  alone->FindLightningPath(single, {0, 10}, {});
  EXPECT_EQ(single, (Cells{{1, 0}}));
  EXPECT_EQ(LevelModel::AngleWithXAxis(qb::BallAlignement::kLeftTop), 120);
}
