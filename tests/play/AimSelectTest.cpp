// What the aim lights on the board before the shot, and the masks it opens and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySoundFixture.h"
#include "board/fakes/BoardText.h"
#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/GamePlayConfig.h"
#include "board/turn/BoardContext.h"
#include "engine/core/GameObject.h"
#include "play/GameLayer.h"
#include "play/input/AimSelect.h"
#include "play/launcher/Battery.h"
#include "scene/CCLayer.h"

namespace qb::testing {
namespace {

using Cells = AimSelect::Cells;

// Tests call Start, ask Select() which cells light for a landing, and read the board through
// Model(). The settings under GamePlayConfig are static and outlive a test, so the fixture keeps a
// copy of `select` and writes it back.
class AimSelectTest : public PlaySoundTest {
 protected:
  void TearDown() override {
    GamePlayConfig::select = kShipped;
    PlaySoundTest::TearDown();
  }
  // Initialised when the fixture is built, before the test body runs, so it holds the values from
  // before a test changes the scope.
  const GamePlayConfig::Select kShipped = GamePlayConfig::select;
  GameLayer& Start(std::initializer_list<std::string_view> rows) {
    layer_ = GameLayer::Create();
    layer_->InitWith(BoardText::Meta(rows, {"shots 9", "colors 1", "weights 0 0 0"}), LevelType::eNormal, 1);
    Seconds(2.5f);  // the slide-in
    return *layer_;
  }
  // Reaches through layer_, so Start must have run first; after a second Start it answers for the
  // new layer.
  AimSelect& Select() { return layer_->Input().Preview().Select(); }
  LevelModel& Model() { return layer_->Board()->levelModel(); }
  GameLayer* layer_ = nullptr;
};

// The expected cells come from the model's own range search, not from a written list, so the test
// holds the highlight and the archery rule together.
TEST_F(AimSelectTest, AColourBallBesideAnArcheryBallLightsItsRangeButNotTheBall) {
  // The open cell (1, 0) of the shifted row touches the archery ball at (0, 1).
  Start({"1 eArcheryRightClockwise 1 1 1 1 1 1 1 1 1", " . 1 1 1 1 1 1 1 1 1"});
  ASSERT_TRUE(PropertyUtil::IsColorBall(layer_->GetBattery()->GetMainBall()->GetTypeId()));
  IntCoord archery{0, 1}, landing{1, 0};
  std::vector<IntCoord> range;
  Model().FindArcheryRangeBubble(range, Model().Tile(archery).TypeId(), archery, layer_->GetDestroyRows(), true);
  // An empty range would let the loop below pass without checking a cell.
  ASSERT_FALSE(range.empty());
  Cells lit = Select().SelectionFor(landing);
  EXPECT_FALSE(lit.contains(archery)) << "the special itself is not lit";
  for (const IntCoord& cell : range) {
    // The search may include the archery ball's own cell, which was just required to be dark.
    if (cell == archery) continue;
    EXPECT_TRUE(lit.contains(cell)) << cell.row << "," << cell.col;
  }
}

// The same landing is asked under both scopes. The ball at (0, 1) lights either way, while the
// empty cells (0, 2) and (1, 0) light under scope 1 and stay dark under scope 0.
TEST_F(AimSelectTest, ABombBoosterLightsItsRingsEmptyCellsIncludedOnlyWhenTheScopeTakesEveryCell) {
  struct Case {
    int32_t scope;
    bool emptyLit;
  };
  for (Case c : {Case{1, true}, Case{0, false}}) {
    GamePlayConfig::select.scope = c.scope;
    Start({"1 1 . . . . . . . . ."});
    layer_->GetBoosters().SetSpecBall(BallType::ePropBomb, nullptr);
    Cells lit = Select().SelectionFor({0, 0});
    EXPECT_TRUE(lit.contains(IntCoord(0, 1))) << c.scope << ": a ball in reach";
    EXPECT_EQ(lit.contains(IntCoord(0, 2)), c.emptyLit) << c.scope << ": an empty cell two rings out";
    EXPECT_EQ(lit.contains(IntCoord(1, 0)), c.emptyLit) << c.scope << ": an empty cell below";
    // Each pass builds its own layer, so the old one is destroyed and a frame runs before the next
    // Start.
    engine::Destroy(layer_->gameObject());
    Frame();
  }
}

TEST_F(AimSelectTest, EachBoosterLightsItsOwnArea) {
  // With every cell in scope, landing at the row's first cell (0, 0) of an empty board but for
  // a ball beside it: the bombs' rings, the lightning's row, the black hole's neighbours.
  struct Case {
    BallType booster;
    std::vector<IntCoord> lit, dark;
  };
  // The dark cells mark where an area ends: the bomb reaches (0, 2) but not (0, 3), the lightning
  // runs to (0, 10) without touching row 1, and the black hole stops after its direct neighbours.
  const std::vector<Case> cases = {
      {BallType::ePropBomb, {{0, 0}, {0, 1}, {0, 2}}, {{0, 3}}},
      {BallType::ePropFreeBomb, {{0, 0}, {0, 2}}, {{0, 3}}},
      {BallType::ePropLightning, {{0, 0}, {0, 10}}, {{1, 0}, {2, 0}}},
      {BallType::ePropBlackHole, {{0, 0}, {0, 1}, {1, 0}}, {{0, 2}, {2, 0}}},
  };
  GamePlayConfig::select.scope = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(BallTypeName(c.booster)));
    Start({"1 1 . . . . . . . . ."});
    layer_->GetBoosters().SetSpecBall(c.booster, nullptr);
    Cells lit = Select().SelectionFor({0, 0});
    for (const IntCoord& cell : c.lit) EXPECT_TRUE(lit.contains(cell)) << cell.row << "," << cell.col;
    for (const IntCoord& cell : c.dark) EXPECT_FALSE(lit.contains(cell)) << cell.row << "," << cell.col;
    engine::Destroy(layer_->gameObject());
    Frame();
  }
}

TEST_F(AimSelectTest, WhereBlackHolesComeFirstABlackHoleBesideTheLandingIsAllAColourBallLights) {
  // TearDown writes back `select` alone, so this flag is saved here.
  const bool shipped = GamePlayConfig::ballBlackHolePriority;
  // (1, 0) touches the archery ball at (0, 0) and the black hole at (0, 1).
  for (bool first : {false, true}) {
    SCOPED_TRACE(first ? "black holes first" : "as shipped");
    GamePlayConfig::ballBlackHolePriority = first;
    Start({"eArcheryRightClockwise eBlackHole 1 1 1 1 1 1 1 1 1", " . 1 1 1 1 1 1 1 1 1"});
    ASSERT_TRUE(PropertyUtil::IsColorBall(layer_->GetBattery()->GetMainBall()->GetTypeId()));
    Cells lit = Select().SelectionFor({1, 0});
    if (first) {
      // Whole-set equality, so one lit cell of the archery range would fail it.
      EXPECT_EQ(lit, Cells{IntCoord(0, 1)});
    } else {
      EXPECT_GT(lit.size(), 1u) << "the archery ball's range";
    }
    engine::Destroy(layer_->gameObject());
    Frame();
  }
  GamePlayConfig::ballBlackHolePriority = shipped;
}

// The landings light sets of different sizes and (0, 0) comes twice. If each show made new
// highlights, the layer's children would add up to the sum of the sets instead of the largest one.
TEST_F(AimSelectTest, HighlightsAreReusedSoTheLayerHoldsNoMoreThanTheLargestLitSet) {
  Start({"1 1 . . . . . . . . ."});
  layer_->GetBoosters().SetSpecBall(BallType::ePropBomb, nullptr);
  size_t largest = 0;
  for (IntCoord landing : {IntCoord(0, 0), IntCoord(0, 5), IntCoord(1, 3), IntCoord(0, 0), IntCoord(0, 9)}) {
    // Hiding first makes ShownCount speak for this landing alone.
    Select().HideAimSelect();
    Select().ShowAimSelect(landing);
    EXPECT_EQ(static_cast<size_t>(Select().ShownCount()), Select().SelectionFor(landing).size());
    largest = std::max(largest, Select().SelectionFor(landing).size());
  }
  ASSERT_NE(Select().AimSelectLayer(), nullptr);
  // Counted with hidden highlights included, since they stay children of the layer for the next
  // show.
  EXPECT_EQ(static_cast<size_t>(Select().AimSelectLayer()->transform()->childCount()), largest);
  Select().HideAimSelect();
  EXPECT_EQ(Select().ShownCount(), 0);
}

// The mask property's value tells the state: 1 is closed, 2 is open. OpenMask is given a cell,
// while CloseMask takes none and has to find the open ones itself.
TEST_F(AimSelectTest, AMaskOnScreenOpensAndEveryOpenMaskNearTheRowsOnScreenClosesAgain) {
  Start({"1+eMask 1+eMask 1 1", " 1 1+eMask"});
  Select().OpenMask({0, 0});
  Select().OpenMask({1, 1});
  EXPECT_TRUE(Model().Tile(0, 0).HasProperty(Property::eMask, 2));
  EXPECT_TRUE(Model().Tile(1, 1).HasProperty(Property::eMask, 2));
  EXPECT_TRUE(Model().Tile(0, 1).HasProperty(Property::eMask, 1)) << "only the masks asked for";
  Select().CloseMask();
  EXPECT_TRUE(Model().Tile(0, 0).HasProperty(Property::eMask, 1));
  EXPECT_TRUE(Model().Tile(1, 1).HasProperty(Property::eMask, 1));
}

}  // namespace
}  // namespace qb::testing
