// The board layer's glide to a new bottom line: its timing by rows, its input lock and its
// whoosh, alone and on a running level's play layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySoundFixture.h"
#include "board/aim/BoardGeometry.h"
#include "board/fakes/BoardText.h"
#include "board/turn/BoardContext.h"
#include "play/turn/BoardScroll.h"

namespace qb::testing {
namespace {

class BoardScrollTest : public PlaySoundTest {
 protected:
  void SetUp() override {
    PlaySoundTest::SetUp();
    WriteSounds({BoardScroll::kWhooshSound});
  }
};

TEST_F(BoardScrollTest, TheMoveTakesLongerPerRowForShortScrolls) {
  struct Case {
    int rows;
    float seconds;
  };
  for (Case c : {Case{0, 0}, Case{1, 0.2f}, Case{3, 0.6f}, Case{-3, 0.6f}, Case{4, 0.48f}, Case{-4, 0.48f}, Case{6, 0.72f}, Case{7, 0.7f}}) {
    float offset = BoardGeometry::B_HEIGHT * static_cast<float>(c.rows);
    EXPECT_EQ(BoardScroll::Rows(offset), c.rows);
    EXPECT_NEAR(BoardScroll::MoveTime(offset), c.seconds, 1e-5) << c.rows;
  }
}

TEST_F(BoardScrollTest, TheLockHoldsForThePauseAndTheMoveAndOnlyADropOfThreeRowsWhooshes) {
  struct Case {
    int rows;
    int whooshes;
  };
  for (Case c : {Case{0, 0}, Case{3, 0}, Case{-2, 0}, Case{-3, 1}, Case{-4, 1}}) {
    silent_->ClearRecord();
    CCNode* layer = MakeNode("layer");
    std::vector<bool> locks;
    float offset = BoardGeometry::B_HEIGHT * static_cast<float>(c.rows);
    BoardScroll::Run(*layer, offset, [&locks](bool enabled) { locks.push_back(enabled); });
    EXPECT_EQ(locks, std::vector<bool>{false}) << c.rows;
    Seconds(BoardScroll::kDelay + BoardScroll::MoveTime(offset) - 0.05f);
    EXPECT_EQ(locks, std::vector<bool>{false}) << c.rows << ": held until it arrives";
    Seconds(0.1f);
    EXPECT_EQ(locks, (std::vector<bool>{false, true})) << c.rows;
    EXPECT_NEAR(layer->localPosition().y, offset, 1e-4) << c.rows;
    EXPECT_EQ(Heard(BoardScroll::kWhooshSound), c.whooshes) << c.rows;
  }
}

TEST_F(BoardScrollTest, ALevelsBoardLayerGlidesToEachNewBottomLine) {
  // Given a level of 15 rows on a screen keeping 11 free rows, when its bottom line rises to 9
  // rows and later moves within the free rows, then the board layer glides down 4 rows and
  // back by what leaves the free rows, holding input while it moves (a move of no rows only
  // for the pause).
  std::vector<std::string_view> rows;
  for (int r = 0; r < 15; ++r) rows.push_back(r % 2 == 0 ? "1 2 3 4 5 6 1 2 3 4 5" : " 6 1 2 3 4 5 6 1 2 3");
  GameLayer* layer = GameLayer::Create();
  const std::vector<std::string_view> fields = {"colors 1 2 3 4 5 6"};
  layer->InitWith(BoardText::Meta(rows, fields), LevelType::eNormal, 1);
  BoardContext& board = *layer->Board();
  Seconds(2.5f);  // the slide-in
  board.FREE_SPACE_LINE = 11;
  layer->ScrollBubbleLayer();  // placed for this screen's free rows
  Seconds(2);
  ASSERT_TRUE(layer->TouchEnabled());
  float before = layer->bubbleLayer()->localPosition().y;
  struct Step {
    int line;
    float rows;
  };
  for (Step step : {Step{9, -4}, Step{12, 1}, Step{10, -1}, Step{8, 0}}) {
    silent_->ClearRecord();
    board.mapRows = step.line;
    layer->ScrollBubbleLayer();
    float offset = BoardGeometry::B_HEIGHT * step.rows;
    Seconds(BoardScroll::kDelay);
    EXPECT_FALSE(layer->TouchEnabled()) << step.line;
    Seconds(BoardScroll::MoveTime(offset) + 0.05f);
    EXPECT_TRUE(layer->TouchEnabled()) << step.line;
    EXPECT_NEAR(layer->bubbleLayer()->localPosition().y, before + offset, 1e-3) << step.line;
    EXPECT_EQ(Heard(BoardScroll::kWhooshSound), step.rows <= -3 ? 1 : 0) << step.line;
    before += offset;
  }
}

}  // namespace
}  // namespace qb::testing
