/*
 * Puts questions to small boards written as cell codes and compares the answers with results
 * worked out by hand. Several tests then change tiles on the same board and ask again, so later
 * expectations depend on the earlier edits. Tag lookup needs only a cell; the other queries read
 * the board through its context.
 */
#include "board/rules/BoardQueries.h"

#include <gtest/gtest.h>

#include <set>

#include "board/fakes/PlayBoard.h"

using qb::BallType;
using qb::BoardQueries;
using qb::IntCoord;
using qb::testing::PlayBoard;

TEST(BoardQueriesTest, EveryCellHasItsOwnTag) {
  EXPECT_EQ(BoardQueries::GetTagForLocation({0, 10}), 40010);
  EXPECT_EQ(BoardQueries::GetTagForLocation({1, 0}), 50009);
  std::set<int32_t> tags;
  for (int r = 0; r < qb::LevelMeta::MAX_ROW; ++r) {
    for (int c = 0; c < qb::LevelMeta::MAX_COL - r % 2; ++c) tags.insert(BoardQueries::GetTagForLocation({r, c}));
  }
  // Even rows hold 11 cells and odd rows 10, so two cells sharing a tag would leave the set below
  // 1050.
  EXPECT_EQ(tags.size(), 50u * 11 + 50u * 10);
}

TEST(BoardQueriesTest, TheBottomLineIsOnePastTheLowestRowInUse) {
  PlayBoard play({"1 1", " 1", "1"});
  EXPECT_EQ(BoardQueries::GetBottomLine(play.context), 3);
  play.Tile({2, 0}).Reset();
  EXPECT_EQ(BoardQueries::GetBottomLine(play.context), 2);
  play.Tile({1, 0}).Reset();
  // With only row 0 in use the answer is 0, not 1.
  EXPECT_EQ(BoardQueries::GetBottomLine(play.context), 0) << "a ceiling row alone";
}

TEST(BoardQueriesTest, ColoursInViewCountColourBallsAndReadMirrorsAndSecondColours) {
  PlayBoard play({"3+eColor=5 eMirror 2+eLaser=1 3 eGrey"});
  // (A mirror takes the launcher's colour; a red one shows red.)
  play.Tile({0, 1}).SetTypeId(BallType::eMirrorRed);
  auto inView = BoardQueries::FindBubbleTypeVecInView(play.context);
  EXPECT_EQ(inView.types, (std::vector<BallType>{BallType::eLightBlue, BallType::eGreen, BallType::eRed}));
  // The two plain 3 balls make up the count; the mirror adds red to the types without being
  // counted.
  EXPECT_EQ(inView.count, 2) << "the laser cell is passed over";
}

TEST(BoardQueriesTest, EdgeColoursComeFromBallsNextToOpenSpaceThatReachesTheBottom) {
  // The pocket at (1,1) is cut off from the bottom line: only the bottom row's colour counts.
  PlayBoard play({"1 1 2 2 2 2 2 2 2 2 2", " 3 . 3 3 3 3 3 3 3 3", "4 4 4 4 4 4 4 4 4 4 4"});
  EXPECT_EQ(BoardQueries::FindBubbleTypeVecInViewLine(play.context), (std::vector<BallType>{BallType::eYellw}));
  // Cell (1,5) touches both (2,5) and (2,6), so clearing them lets the open space reach the 3s
  // above.
  play.Tile({2, 5}).Reset();
  play.Tile({2, 6}).Reset();
  std::vector<BallType> opened = BoardQueries::FindBubbleTypeVecInViewLine(play.context);
  EXPECT_EQ(std::set<BallType>(opened.begin(), opened.end()), (std::set<BallType>{BallType::eYellw, BallType::eLightBlue}));
}

TEST(BoardQueriesTest, AMatchNeedsThreeOfAColourButABoosterTakesItsOwnCell) {
  PlayBoard play({"1 1 2", " 2"});
  std::vector<IntCoord> group;
  BoardQueries::FindDeleteBubble(play.context, {1, 0}, BallType::ePurple, group);
  EXPECT_TRUE(group.empty()) << "a purple without purple neighbours";
  // Filling (1,1) joins it to (0,1) and through that to (0,0), which makes three.
  play.Tile({1, 1}).SetTypeId(BallType::eDarkBlue);
  BoardQueries::FindDeleteBubble(play.context, {1, 1}, BallType::eDarkBlue, group);
  EXPECT_EQ(group.size(), 3u);
  std::vector<IntCoord> booster;
  BoardQueries::FindDeleteBubble(play.context, {1, 1}, BallType::ePropBomb, booster);
  EXPECT_EQ(booster, (std::vector<IntCoord>{{1, 1}}));
}
