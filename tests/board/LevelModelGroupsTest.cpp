#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "board/fakes/BoardText.h"
#include "board/model/LevelModel.h"
#include "engine/core/Log.h"

using qb::BallType;
using qb::FindMode;
using qb::HashSet;
using qb::IntCoord;
using qb::LevelModel;
using qb::Property;
using qb::testing::BoardText;
using Cells = std::vector<IntCoord>;

namespace {
// The group search written as the plain recursion it must match, over the same tables.
void RecursiveDfs(LevelModel& m, const IntCoord& coord, int ctype, bool isMatch, Cells& ou) {
  if (!m.IsValidCoord(coord)) return;
  qb::TileModel& t = m.Tile(coord);
  if (t.isProcess || !t.IsUsed()) return;
  bool blocked = t.HasAnyProperty({Property::eBlock, Property::eLamber, Property::eLaser, Property::eIronChains}) ||
                 t.IsFlipClose() || t.HasProperty(Property::eMask, 1) || t.IsCloakHide();
  if (isMatch && blocked) return;
  if (ctype != -1 && (t.IsFlipClose() || !t.SameColor(qb::ToBallType(ctype)))) return;
  ou.push_back(coord);
  t.isProcess = true;
  for (const IntCoord& o : m.NeibourCoords(coord.row, 1)) RecursiveDfs(m, coord + o, ctype, isMatch, ou);
}

void ClearMarks(LevelModel& m) {
  for (auto& row : m.tiles)
    for (auto& t : row) t.isProcess = false;
}
}  // namespace

TEST(LevelModelGroupsTest, MatchGroupIsInDepthFirstPreOrderOverTheNeighbourTables) {
  // Given red balls (0,0) (0,1) (0,2) over (1,0) (1,1), landing at the odd-row cell (1,0),
  auto board = BoardText::Board({"6 6 6 1", " 6 6 1"});
  Cells group;
  board->FindContactBubble({1, 0}, 6, true, group);
  // then the group runs depth first: up-left (0,0), on to its right (0,1), (0,2), down to (1,1);
  // a breadth-first search would list (1,1) before (0,2).
  EXPECT_EQ(group, (Cells{{1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 1}}));
  EXPECT_TRUE(board->Tile(0, 2).isProcess);
  EXPECT_FALSE(board->Tile(0, 3).isProcess);
}

TEST(LevelModelGroupsTest, MatchModeSkipsBlockingCoversButNotIceOrLocks) {
  // Given a landed red ball at (0,0) with red neighbours under ice, a lock and a laser,
  auto board = BoardText::Board({"6 6+eIce 6+eLaser", " 6+eLock 1"});
  Cells group;
  board->FindContactBubble({0, 0}, 6, true, group);
  EXPECT_EQ(group, (Cells{{0, 0}, {0, 1}, {1, 0}}));
  // Without match mode the laser ball joins.
  ClearMarks(*board);
  Cells all;
  board->FindContactBubble({0, 0}, 6, false, all);
  EXPECT_EQ(all, (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
}

TEST(LevelModelGroupsTest, SlimeBlocksOnlyTheFirstRing) {
  // Given a landing at (1,1) with a slimed red ball right next to it at (1,2), and a slimed red
  // ball at (3,1) two cells away, reached through the red ball (2,1),
  auto board = BoardText::Board({"1 1 1 1", " 1 6 6+eSlime 1", "1 6 1 1", " 1 6+eSlime"});
  Cells group;
  board->FindContactBubble({1, 1}, 6, true, group);
  // then the first stays out and the second is in.
  EXPECT_EQ(group, (Cells{{1, 1}, {2, 1}, {3, 1}}));
}

TEST(LevelModelGroupsTest, AnyBallFromAnEmptyCellCollectsEverythingConnected) {
  auto board = BoardText::Board({"1 2 . 4", " 3 . . 5"});
  Cells group;
  board->FindContactBubble({0, 2}, -1, false, group);
  EXPECT_EQ(group, (Cells{{0, 2}, {0, 1}, {0, 0}, {1, 0}, {0, 3}, {1, 3}}));
  // Property mode follows cells carrying the property.
  ClearMarks(*board);
  board->Tile(0, 3).SetProperty(Property::eIce, 1);
  board->Tile(1, 3).SetProperty(Property::eIce, 1);
  Cells iced;
  board->Dfs({0, 3}, FindMode::eProperty, static_cast<int>(Property::eIce), false, iced);
  EXPECT_EQ(iced, (Cells{{0, 3}, {1, 3}}));
}

TEST(LevelModelGroupsTest, ExplicitStackMatchesTheRecursionOnAFullBoard) {
  // Given every one of the 1,100 cells used in colours 1 and 2 (placeholders drawn by seed),
  auto board = BoardText::Filled(100, "?", 7);
  board->tiles[0][0].SetProperty(Property::eSlime, 0);
  for (int ctype : {-1, 1, 2}) {
    ClearMarks(*board);
    Cells fast;
    board->Dfs({50, 5}, FindMode::eBall, ctype, true, fast);
    ClearMarks(*board);
    Cells reference;
    RecursiveDfs(*board, {50, 5}, ctype, true, reference);
    EXPECT_EQ(fast, reference) << ctype;
  }
  ClearMarks(*board);
  Cells all;
  board->FindContactBubble({0, 0}, -1, false, all);
  EXPECT_EQ(all.size(), 1050u);  // 50 rows of 11 and 50 of 10
}

TEST(LevelModelGroupsTest, AnyBallSearchMatchesTheRecursionOnBoardsWithHolesAndTakenCells) {
  // Given a full board with about a third of its cells emptied and every seventh cell already
  // in a group, searched from the corners, the middle and an empty cell,
  auto board = BoardText::Filled(100, "?", 3);
  std::mt19937 random(11);
  for (auto& row : board->tiles)
    for (auto& tile : row)
      if (random() % 3 == 0) tile.Reset();
  // Every seventh cell taken, but the one a search starts from.
  auto markTaken = [&](const IntCoord& open) {
    int n = 0;
    for (auto& row : board->tiles)
      for (auto& tile : row) tile.isProcess = ++n % 7 == 0;
    board->Tile(open).isProcess = false;
  };
  auto marks = [&] {
    std::vector<bool> out;
    for (auto& row : board->tiles)
      for (auto& tile : row) out.push_back(tile.isProcess);
    return out;
  };
  for (IntCoord start : {IntCoord{0, 0}, IntCoord{0, 10}, IntCoord{99, 0}, IntCoord{99, 9}, IntCoord{50, 5}, IntCoord{51, 9}}) {
    SCOPED_TRACE(testing::Message() << start.row << "," << start.col);
    board->Tile(start).SetTypeId(BallType::eRed);
    markTaken(start);
    Cells fast;
    board->Dfs(start, FindMode::eBall, -1, false, fast);
    std::vector<bool> fastMarks = marks();
    markTaken(start);
    Cells reference;
    RecursiveDfs(*board, start, -1, false, reference);
    EXPECT_EQ(fast, reference);
    EXPECT_EQ(fastMarks, marks());
    EXPECT_FALSE(fast.empty());
  }
  // From an empty cell the search runs once per neighbour, each seeing the ones before.
  const IntCoord hole{60, 4};
  board->Tile(hole).Reset();
  markTaken(hole);
  Cells fast;
  board->FindContactBubble(hole, -1, false, fast);
  markTaken(hole);
  Cells reference{hole};
  board->Tile(hole).isProcess = true;
  for (const IntCoord& offset : board->NeibourCoords(hole.row, 1)) RecursiveDfs(*board, hole + offset, -1, false, reference);
  EXPECT_EQ(fast, reference);
  EXPECT_GT(fast.size(), 100u);
}

TEST(LevelModelGroupsTest, IsUnicomReachesTheLastRowOrReportsNothing) {
  // Given an empty column path from row 1 down to row 3 beside full rows,
  auto board = BoardText::Board({"1 1 1", " 1 . 1", "1 1 . 1", " 1 . 1", "1 1 1 1"});
  Cells path{{9, 9}};
  EXPECT_TRUE(board->IsUnicom({1, 1}, 1, 3, path));
  EXPECT_EQ(path, (Cells{{9, 9}, {1, 1}, {2, 2}, {3, 1}}));
  ClearMarks(*board);
  // A path that cannot reach row 4 answers false and empties the list.
  Cells none{{9, 9}};
  EXPECT_FALSE(board->IsUnicom({1, 1}, 1, 4, none));
  EXPECT_TRUE(none.empty());
  // A band ending past the grid ends at its last row.
  auto empty = BoardText::Board({"1"});
  Cells deep;
  EXPECT_TRUE(empty->IsUnicom({97, 0}, 97, 101, deep));
  EXPECT_EQ(std::max_element(deep.begin(), deep.end())->row, 99);
}

TEST(LevelModelGroupsTest, RingsDeliverOnGridCellsOuterFirstAndRefuseRadiiPastTheTables) {
  auto board = BoardText::Board({"1"});
  Cells cells;
  board->Circles({0, 0}, 2, cells, nullptr, true);
  EXPECT_EQ(cells, (Cells{{0, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 1}, {1, 0}}));
  EXPECT_EQ(board->Circles_Count({0, 0}, 2, nullptr, true), 6);
  EXPECT_EQ(board->Circles_Count({0, 0}, 2, [](const IntCoord& c) { return c.row == 0; }, false), 1);
  HashSet<IntCoord> set;
  board->Circles({5, 5}, 1, set, nullptr, false);
  EXPECT_EQ(set.size(), 6u);
  // Rings at the bottom edge stop at the grid.
  EXPECT_EQ(board->Circles_Count({99, 5}, 1, nullptr, false), 4);

  int errors = 0;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
  for (int radius : {4, 5}) EXPECT_EQ(board->Circles_Count({10, 5}, radius, nullptr, true), 0);
  EXPECT_EQ(board->Circles_Count({10, 5}, 0, nullptr, true), 0);
  engine::Log::SetSink(previous);
  EXPECT_EQ(errors, 2);
}

TEST(LevelModelGroupsTest, ScansGoRowMajorAndTreatRowsPastTheGridAsEmpty) {
  auto board = BoardText::Board({"6 . 6", " 3+eIce 6", "6+eFlip=2+eIce"});
  board->Tile(99, 0).SetTypeId(BallType::eRed);
  Cells reds;
  board->FindBubbleIntCoord(BallType::eRed, reds);
  EXPECT_EQ(reds, (Cells{{0, 0}, {0, 2}, {1, 1}, {2, 0}, {99, 0}}));
  Cells band;
  board->FindBubbleIntCoord(BallType::eRed, band, {1, 3});
  EXPECT_EQ(band, (Cells{{1, 1}, {2, 0}}));
  Cells bottom;
  board->FindBubbleIntCoord(BallType::eRed, bottom, {98, 102});
  EXPECT_EQ(bottom, (Cells{{99, 0}}));
  Cells iced;
  board->FindBubbleIntCoord(Property::eIce, iced);  // the closed gate's cell is left out
  EXPECT_EQ(iced, (Cells{{1, 0}}));

  EXPECT_TRUE(board->HasAnyBall({BallType::eLightBlue}));
  board->Tile(1, 0).SetProperty(Property::eLaser, 1);
  EXPECT_FALSE(board->HasAnyBall({BallType::eLightBlue}));
  EXPECT_TRUE(board->HasNormalColorBall());
}

TEST(LevelModelGroupsTest, NeighbourFormsAppendInTableOrderAndDropIgnoredCells) {
  // Given (1,1) (odd) with neighbours (0,1) red, (0,2) red+ice, (1,0) ice, (2,1) blue/red,
  auto board = BoardText::Board({"1 6 6+eIce", " 2+eIce . 1", "1 5+eColor=6"});
  Cells reds;
  board->FindIntCoordOfTheBubbleAround({1, 1}, BallType::eRed, reds);
  EXPECT_EQ(reds, (Cells{{0, 1}, {0, 2}, {2, 1}}));
  Cells covered{{0, 2}, {7, 7}};
  std::array<Property, 2> ps{Property::eIce, Property::eColor};
  board->FindIntCoordOfTheBubbleAround({1, 1}, ps, HashSet<IntCoord>{{0, 2}}, covered);
  EXPECT_EQ(covered, (Cells{{7, 7}, {1, 0}, {2, 1}}));
}
