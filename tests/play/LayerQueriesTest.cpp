// The play layer's board queries on the headless play layer's boards.
#include "play/LayerQueries.h"

#include <set>

#include "play/PlayFixture.h"

using qb::BallType;
using qb::IntCoord;
using qb::LayerQueries;
using qb::testing::PlayTest;

using LayerQueriesTest = PlayTest;

TEST_F(LayerQueriesTest, EveryCellHasItsOwnTag) {
  // These two values pin the numbering itself, which the uniqueness count below cannot do: the
  // last cell of row 0 gives 40010 and the first of row 1 gives 50009.
  EXPECT_EQ(LayerQueries::GetTagForLocation({0, 10}), 40010);
  EXPECT_EQ(LayerQueries::GetTagForLocation({1, 0}), 50009);
  std::set<int32_t> tags;
  for (int r = 0; r < qb::LevelMeta::MAX_ROW; ++r) {
    // Odd rows hold one cell fewer, 10 instead of 11. Two cells sharing a tag would collapse into
    // one set entry and leave the size below 1050.
    for (int c = 0; c < qb::LevelMeta::MAX_COL - r % 2; ++c) tags.insert(LayerQueries::GetTagForLocation({r, c}));
  }
  EXPECT_EQ(tags.size(), 50u * 11 + 50u * 10);
}

TEST_F(LayerQueriesTest, TheBottomLineIsOnePastTheLowestRowInUse) {
  auto& layer = Start({"1 1", " 1", "1"}, {"colors 1"});
  EXPECT_EQ(LayerQueries::GetBottomLine(layer), 3);
  Tile(2, 0).Reset();
  EXPECT_EQ(LayerQueries::GetBottomLine(layer), 2);
  // With row 0 the last one in use the answer drops to 0, not to the 1 that one past the lowest
  // row would give.
  Tile(1, 0).Reset();
  EXPECT_EQ(LayerQueries::GetBottomLine(layer), 0) << "a ceiling row alone";
}

TEST_F(LayerQueriesTest, ColoursInViewCountColourBallsAndReadMirrorsAndSecondColours) {
  auto& layer = Start({"3+eColor=5 eMirror 2+eLaser=1 3 eGrey"}, {"colors 2 3"});
  // (The launcher's colour has dyed the mirror; a red one shows red.)
  Tile(0, 1).SetTypeId(BallType::eMirrorRed);
  auto inView = LayerQueries::FindBubbleTypeVecInView(layer);
  // Code 3 stands in two cells, yet light blue is listed once. Green is the second colour on (0,0)
  // and red comes from the mirror, which adds a colour but nothing to the count.
  EXPECT_EQ(inView.types, (std::vector<BallType>{BallType::eLightBlue, BallType::eGreen, BallType::eRed}));
  EXPECT_EQ(inView.count, 2) << "the laser cell is passed over";
}

TEST_F(LayerQueriesTest, EdgeColoursComeFromBallsNextToOpenSpaceThatReachesTheBottom) {
  // The pocket at (1,1) is cut off from the bottom line: only the bottom row's colour counts.
  auto& layer = Start({"1 1 2 2 2 2 2 2 2 2 2", " 3 . 3 3 3 3 3 3 3 3", "4 4 4 4 4 4 4 4 4 4 4"}, {"colors 1 2 3 4"});
  EXPECT_EQ(LayerQueries::FindBubbleTypeVecInViewLine(layer), (std::vector<BallType>{BallType::eYellw}));
  // Clearing these two cells opens a way up to (1,4), (1,5) and (1,6), which are light blue. Row 0
  // still borders no open cell except the pocket, so its colours stay out.
  Tile(2, 5).Reset();
  Tile(2, 6).Reset();
  std::vector<BallType> opened = LayerQueries::FindBubbleTypeVecInViewLine(layer);
  EXPECT_EQ(std::set<BallType>(opened.begin(), opened.end()), (std::set<BallType>{BallType::eYellw, BallType::eLightBlue}));
}

TEST_F(LayerQueriesTest, AMatchNeedsThreeOfAColourButABoosterTakesItsOwnCell) {
  auto& layer = Start({"1 1 2", " 2"}, {"colors 1 2"});
  std::vector<IntCoord> group;
  LayerQueries::FindDeleteBubble(layer, {1, 0}, BallType::ePurple, group);
  EXPECT_TRUE(group.empty()) << "a purple without purple neighbours";
  // This cell was empty. As dark blue it touches (0,1), which touches (0,0), so the third ball is
  // reached through a chain.
  Tile(1, 1).SetTypeId(BallType::eDarkBlue);
  LayerQueries::FindDeleteBubble(layer, {1, 1}, BallType::eDarkBlue, group);
  EXPECT_EQ(group.size(), 3u);
  std::vector<IntCoord> booster;
  LayerQueries::FindDeleteBubble(layer, {1, 1}, BallType::ePropBomb, booster);
  EXPECT_EQ(booster, (std::vector<IntCoord>{{1, 1}}));
}
