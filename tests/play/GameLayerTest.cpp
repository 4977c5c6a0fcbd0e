/*
 * Checks how the play layer maps cells to tags, draw order and positions, and how it fits a board
 * to the screen. Start builds a board and attaches a new layer to its context; tests then change
 * that context directly and ask the layer again, without attaching twice. Screen size and
 * GamePlayConfig are global, so the size has to be set before Start and both are put back in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <set>

#include "PieceFixture.h"
#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"
#include "board/model/LevelModel.h"
#include "board/rules/GamePlayConfig.h"
#include "board/seams/GameSortingLayers.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "play/Display.h"
#include "play/GameLayer.h"
#include "play/piece/Bubble.h"
#include "scene/CCSprite.h"

namespace qb::testing {
namespace {

class GameLayerTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    engine::Screen::SetSize(1080, 2400);
  }
  void TearDown() override {
    GamePlayConfig::SPACE_LINE_EXT = 0;
    engine::Screen::SetSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    PieceTest::TearDown();
  }
  // A play layer on a board of `rows` full rows of red balls, the HUD's mark 1.5 below the top.
  GameLayer& Start(int rows) {
    // The fixture owns the board while the layer works on its context, so board_ has to stay in
    // place for as long as the layer is used.
    board_ = std::make_unique<PlayBoard>(BoardText::Filled(rows, "6"));
    layer_ = GameLayer::Create();
    layer_->AttachBoard(board_->context, Display::visible_half_height() - 1.5f);
    return *layer_;
  }

  std::unique_ptr<PlayBoard> board_;
  GameLayer* layer_ = nullptr;
};

TEST_F(GameLayerTest, EveryCellHasItsOwnTagAndComesBackFromItsPosition) {
  GameLayer& layer = Start(12);
  EXPECT_EQ(GameLayer::GetTagForLocation(0, 10), 40010);
  EXPECT_EQ(GameLayer::GetTagForLocation(1, 0), 50009);
  std::set<int32_t> tags;
  for (int r = 0; r < 100; ++r) {
    for (int c = 0; c < 11; ++c) {
      tags.insert(GameLayer::GetTagForLocation(r, c));
      // The tag is already recorded at this point; only the position round trip is skipped, since
      // column 10 of an odd row is no real cell.
      if (r % 2 != 0 && c == 10) continue;  // odd rows hold 10 cells
      ASSERT_EQ(layer.ConverToIntCoord(layer.ConvertToLocalPosition(r, c)), IntCoord(r, c)) << r << "," << c;
      // Draw order grows along a row and then by 11 a row, so cell (3, 4) gets 4 + 33 = 37.
      ASSERT_EQ(GameLayer::GetLocalZOrderForLocation(r, c), c + 11 * r);
    }
  }
  // 100 rows of 11 columns give 1100 tags, counting column 10 of odd rows; a shared tag would
  // collapse in the set and lower the count.
  EXPECT_EQ(tags.size(), 1100u);
}

TEST_F(GameLayerTest, RowsOnScreenFollowTheScreensShape) {
  struct Case {
    int width, height, rows;
  };
  // The step lies at a height of exactly twice the width: 2159 still gives 10 rows and 2160 gives
  // 11.
  for (const Case& c : {Case{1080, 1920, 10}, Case{1080, 2159, 10}, Case{1080, 2160, 11}, Case{1080, 2400, 11}}) {
    engine::Screen::SetSize(c.width, c.height);
    Start(12);
    EXPECT_EQ(board_->context.FREE_SPACE_LINE, c.rows) << c.height;
  }
}

TEST_F(GameLayerTest, TheTopRowAndTheRowsEffectsReach) {
  GameLayer& layer = Start(30);
  // The top row is mapRows less 13 and never below 0, so 20 gives 7 while 12 and 13 both give 0.
  // It follows mapRows as it stands at the call, not the 30 rows the board was filled with.
  for (auto [mapRows, top] : {std::pair{12, 0}, {13, 0}, {20, 7}}) {
    board_->context.mapRows = mapRows;
    EXPECT_EQ(layer.GetTopRow(), top) << mapRows;
  }
  board_->context.mapRows = 14;  // top row 1
  GamePlayConfig::SPACE_LINE_EXT = 2;
  EXPECT_EQ(layer.GetDestroyRows()[0], 1);
  EXPECT_TRUE(layer.IsLocationVisible(IntCoord(1, 0)));
  // Row 0 lies just above the top row, 14 - 13 = 1, and so counts as off screen.
  EXPECT_FALSE(layer.IsLocationVisible(IntCoord(0, 0)));
}

TEST_F(GameLayerTest, TheBoardStandsHalfARowBelowTheHudsMark) {
  GameLayer& layer = Start(5);
  float top = Display::visible_half_height() - 1.5f;
  // Five rows and the half-row gap put the free space 5.5 * 0.562 = 3.091 below the mark.
  EXPECT_NEAR(layer.FreeSpace(), top - 0.562f * (5 + 0.5f), 1e-4);
  // Row 0 of a short board is the highest row on screen.
  EXPECT_NEAR(layer.ConvertToLocalPosition(0, 0).y, top - 0.562f / 2, 1e-4);

  board_ = std::make_unique<PlayBoard>(BoardText::Filled(5, "6"));
  GameLayer* unplaced = GameLayer::Create();
  unplaced->AttachBoard(board_->context, Display::visible_half_height());  // the HUD left its mark at the top
  // A mark left at the very top moves the board a further 1.1 down, 4.191 below the top edge in
  // all.
  EXPECT_NEAR(unplaced->FreeSpace(), Display::visible_half_height() - 0.562f * 5.5f - 1.1f, 1e-4);
}

TEST_F(GameLayerTest, AddBubblePlacesTheBallOnItsCellAndGetBubbleFindsIt) {
  GameLayer& layer = Start(12);
  // A null ball is ignored, and looking up a ball or a cover on the empty cell gives null.
  layer.AddBubble(nullptr, IntCoord(0, 0));
  EXPECT_EQ(layer.GetBubble(0, 0), nullptr);
  EXPECT_EQ(layer.GetCover(0, 0, Property::eIce), nullptr);

  Bubble* bubble = Bubble::Create(BallType::eRed);
  bubble->AddCover(Property::eIce, 1);
  layer.AddBubble(bubble, IntCoord(3, 4));
  EXPECT_EQ(bubble->GetLocation(), IntCoord(3, 4));
  EXPECT_EQ(bubble->GetTag(), GameLayer::GetTagForLocation(3, 4));
  EXPECT_EQ(bubble->GetSortingOrder(), GameLayer::GetLocalZOrderForLocation(3, 4));
  EXPECT_EQ(bubble->localPosition(), layer.ConvertToLocalPosition(3, 4));
  EXPECT_EQ(layer.GetBubble(3, 4), bubble);
  EXPECT_EQ(layer.GetCover(3, 4, Property::eIce), bubble->GetCover(Property::eIce));
  EXPECT_EQ(layer.ConvertToLocalPosition(bubble->worldPosition()).x, bubble->localPosition().x);
}

TEST_F(GameLayerTest, ThePlaySceneDrawsItsSortingLayersInTheirListedOrder) {
  const std::vector<std::string>& engineLayers = engine::SortingLayers::Names();
  // The engine may have more layers than the game lists, but the listed ones come first; this also
  // keeps the index below in range.
  ASSERT_GE(engineLayers.size(), std::size(GameSortingLayers::All));
  for (std::size_t i = 0; i < std::size(GameSortingLayers::All); ++i) EXPECT_EQ(engineLayers[i], GameSortingLayers::All[i]);
}

TEST_F(GameLayerTest, ResetBubbleStateStopsAtTheLastRow) {
  GameLayer& layer = Start(100);
  board_->context.mapRows = 100;  // one past the grid
  // Rows run from 0 to 99, so the flag sits on the last one: the reset must reach it and still not
  // step on to row 100.
  board_->model->tiles[99][0].isProcess = true;
  layer.ResetBubbleState();
  EXPECT_FALSE(board_->model->tiles[99][0].isProcess);
}

}  // namespace
}  // namespace qb::testing
