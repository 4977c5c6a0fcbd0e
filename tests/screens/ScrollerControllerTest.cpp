// The level map's geometry: its cells, where each level lies, and where the road gift stands.
#include "screens/map/ScrollerController.h"

#include <gtest/gtest.h>

#include "screens/map/LevelButton.h"

using qb::LevelButton;
using qb::ScrollerController;

TEST(ScrollerControllerGeometryTest, EveryLevelHasItsCellFromTheBottom) {
  EXPECT_EQ(ScrollerController::CellCount(), 628);
  const struct {
    int level, cell, dataIndex;
  } cases[] = {{1, 0, 627}, {2, 1, 626}, {5, 1, 626}, {6, 2, 625}, {9, 2, 625}, {2498, 625, 2}, {2500, 625, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollerController::CellOfLevel(c.level), c.cell) << c.level;
    EXPECT_EQ(ScrollerController::DataIndexOfLevel(c.level), c.dataIndex) << c.level;
  }
}

TEST(LevelButtonRoadGiftTest, TheGiftStandsOnTheNextMultipleOfEightFromTopLevelSeventeen) {
  const struct {
    int level, top;
    bool unlocking, shown;
  } cases[] = {
      {16, 16, false, false}, {24, 16, false, false},  // none below 17
      {24, 17, false, true},  {24, 20, false, true},  {24, 24, false, true},
      {32, 20, false, false},                          // more than 7 ahead
      {32, 25, false, true},  {32, 25, true, false},   // left to the road move right after 24
      {32, 32, true, true},   {33, 30, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LevelButton::ShowsRoadGift(c.level, c.top, c.unlocking), c.shown) << c.level << " at " << c.top;
}
