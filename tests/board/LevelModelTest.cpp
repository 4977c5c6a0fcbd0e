/*
 * Builds small levels in memory and checks what the LevelModel constructor makes of them. Each
 * test fills a LevelMeta through MetaBuilder, sometimes edits its other fields directly, then
 * constructs a model with a seed and reads the outcome through Tile and the query methods.
 * Construction does most of the tested work: it copies values, expands markers, pairs serial cells
 * and turns placeholder balls into concrete ones. Tests that compare random results must therefore
 * fix the seeds before the model is built.
 */
#include "board/model/LevelModel.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using qb::BallType;
using qb::IntCoord;
using qb::LevelMeta;
using qb::LevelModel;
using qb::Property;

namespace {
// A level built cell by cell: Set(r, c, ball, {props}).
struct MetaBuilder {
  MetaBuilder(int rows) { meta.mapline_count = rows; }
  // Replaces the whole cell: the vector starts at zero with the ball id in slot 0, so properties
  // from an earlier Set on the same cell are lost. Values are cut to one byte.
  MetaBuilder& Set(int r, int c, BallType ball, std::initializer_list<std::pair<Property, int>> props = {}) {
    qb::PropertyVector v{};
    v[0] = static_cast<uint8_t>(qb::ToInt(ball));
    for (auto [p, value] : props) v[qb::Index(p)] = static_cast<uint8_t>(value);
    meta.tiles[r][c] = std::make_shared<const qb::PropertyVector>(v);
    return *this;
  }
  // Overwrites the cells it covers, so special cells must be Set after Fill. Even rows take 11
  // balls and odd rows 10.
  MetaBuilder& Fill(int rows, BallType ball) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < 11 - r % 2; ++c) Set(r, c, ball);
    }
    return *this;
  }
  LevelMeta meta;
};

std::vector<uint8_t> Colors(std::initializer_list<int> list) { return std::vector<uint8_t>(list.begin(), list.end()); }
}  // namespace

TEST(LevelModelTest, CopiesTheLevelAndCoversTheWholeGrid) {
  MetaBuilder b(2);
  b.Set(0, 0, BallType::eRed, {{Property::eLaser, 9}});
  b.meta.remainingbubble = 17;
  b.meta.magazine = {3, 0, 5};
  b.meta.starThreshold = {1, 2, 3};
  LevelModel model(b.meta, 1);
  EXPECT_EQ(model.remainingbubble, 17u);
  // The zero entry is dropped, and 3 and 5 become light blue and green in their original order.
  EXPECT_EQ(model.magazine, (std::vector<BallType>{BallType::eLightBlue, BallType::eGreen}));
  EXPECT_EQ(model.Tile(0, 0).PropertyValue(Property::eLaser), 6);
  // The level declares two rows, yet storage reaches row 99. It even has column 10 in that odd
  // row, which IsValidCoord would refuse.
  EXPECT_TRUE(model.Tile(99, 10).property.has_value());
  EXPECT_FALSE(model.Tile(99, 10).IsUsed());
  EXPECT_EQ(model.RowCount(), 100);
  EXPECT_EQ(model.ColumnCount(3), 10);
  EXPECT_FALSE(model.IsValidCoord(3, 10));
  EXPECT_FALSE(model.IsValidCoord(100, 0));
  EXPECT_TRUE(model.IsValidCoord(IntCoord(98, 10)));
  EXPECT_TRUE(model.IsEmpty(1));
  EXPECT_FALSE(model.IsEmpty(0));
}

TEST(LevelModelTest, ColourListFromTheBoardOrTheSwitches) {
  MetaBuilder twoColours(2);
  twoColours.Set(0, 0, BallType::eDarkBlue).Set(0, 1, BallType::eRed).Set(1, 0, BallType::eRed);
  // Dark blue is 1 and red is 6, listed in the order the cells meet them, with the second red
  // adding nothing. The two board colours are then topped up to five entries.
  EXPECT_EQ(LevelModel(twoColours.meta, 1).mainColorList, Colors({1, 6, 5, 3, 2}));
  twoColours.meta.isOpenBallRandom = {0, 1, 0, 1, 0, 0};
  // Switch i stands for colour i + 1, so slots 1 and 3 give 2 and 4, and the colours on the board
  // no longer count.
  EXPECT_EQ(LevelModel(twoColours.meta, 1).mainColorList, Colors({2, 4}));
  MetaBuilder three(1);
  three.Set(0, 0, BallType::eGreen).Set(0, 1, BallType::eYellw).Set(0, 2, BallType::eGreen).Set(0, 3, BallType::ePurple);
  // Three different colours on the board get no additions.
  EXPECT_EQ(LevelModel(three.meta, 1).mainColorList, Colors({5, 4, 2}));
}

TEST(LevelModelTest, BigCoinMarkerBecomesASevenCellCoin) {
  MetaBuilder b(8);
  b.Fill(8, BallType::eRed).Set(4, 2, BallType::eBigGoldCoinLeftTop);
  LevelModel model(b.meta, 1);
  EXPECT_EQ(model.Tile(5, 2).TypeId(), BallType::eBigGoldCoinCenter);
  // The ring runs clockwise from the centre's left neighbour, and ids rise from 225 in that order.
  // The marker's own cell is k = 1 and so holds 226.
  std::vector<IntCoord> ring{{5, 1}, {4, 2}, {4, 3}, {5, 3}, {6, 3}, {6, 2}};
  for (size_t k = 0; k < ring.size(); ++k) {
    EXPECT_EQ(qb::ToInt(model.Tile(ring[k]).TypeId()), 225 + static_cast<int>(k)) << k;
  }
}

TEST(LevelModelTest, BigCoinOrSerialOffTheGridIsLeftAndLogged) {
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view t) { errors.emplace_back(t); });
  MetaBuilder b(100);
  b.Set(99, 3, BallType::eBigGoldCoinLeftTop).Set(4, 0, BallType::eBigGoldCoinLeftTop);
  // Serial cells are written column first: {2, 3} is row 3, column 2. Its partner lies at row 200,
  // off the grid, but the valid cell still joins group 1.
  b.meta.serials.push_back({{{2, 3}, {11, 200}}});
  LevelModel model(b.meta, 1);
  // The sink captures the local errors by reference, so the previous one has to be back before the
  // test returns.
  engine::Log::SetSink(previous);
  EXPECT_EQ(model.Tile(99, 3).TypeId(), BallType::eBigGoldCoinLeftTop);
  EXPECT_EQ(model.Tile(4, 0).TypeId(), BallType::eBigGoldCoinLeftTop);  // its ring leaves the board
  EXPECT_TRUE(model.Tile(3, 2).serials.contains(1));
  // One message for each coin and one for the serial cell outside the grid.
  EXPECT_EQ(errors.size(), 3u);
}

TEST(LevelModelTest, SerialGroupsPairTheirCells) {
  MetaBuilder b(6);
  b.Fill(6, BallType::eRed);
  b.meta.serials.push_back({{{2, 3}, {7, 5}}});
  b.meta.serials.push_back({{{0, 0}, {1, 0}}});
  LevelModel model(b.meta, 1);
  EXPECT_EQ(model.NextLocationForSerial({3, 2}, 1), IntCoord(5, 7));
  EXPECT_EQ(model.NextLocationForSerial({5, 7}, 1), IntCoord(3, 2));
  EXPECT_EQ(model.NextLocationForSerial({0, 0}, 2), IntCoord(0, 1));
  // Group ids count from 1 in the order of meta.serials, so with two groups the id 3 finds no
  // partner.
  EXPECT_EQ(model.NextLocationForSerial({0, 0}, 3), IntCoord::NPOS);
}

TEST(LevelModelTest, PlaceholdersResolveFromTheLevelStream) {
  engine::Random::InitState(7);
  MetaBuilder b(3);
  b.Set(0, 0, BallType::eGroupA).Set(0, 1, BallType::eGroupA).Set(0, 2, BallType::eGroupB);
  b.Set(1, 0, BallType::eRand).Set(1, 1, BallType::eInkpot).Set(1, 2, BallType::eAddStep);
  b.Set(2, 0, BallType::ePitcherClose).Set(2, 1, BallType::ePitcherOpen);
  b.Set(2, 2, BallType::eRed, {{Property::eColor, 6}});
  b.meta.isOpenBallRandom = {1, 1, 1, 0, 0, 0};
  LevelModel model(b.meta, 42);
  std::set<int> colours{1, 2, 3};
  EXPECT_EQ(model.Tile(0, 0).TypeId(), model.Tile(0, 1).TypeId());
  EXPECT_NE(model.Tile(0, 0).TypeId(), model.Tile(0, 2).TypeId());  // three colours for two groups
  EXPECT_TRUE(colours.contains(qb::ToInt(model.Tile(0, 0).TypeId())));
  EXPECT_TRUE(colours.contains(qb::ToInt(model.Tile(1, 0).TypeId())));
  EXPECT_TRUE(colours.contains(qb::ToInt(model.Tile(1, 1).TypeId()) - 32));
  EXPECT_TRUE(model.Tile(1, 2).IsAnyBall({BallType::eAddStepAdd, BallType::eAddStepSub}));
  // Closed and open pitcher ids alternate, so an even distance from 146 or 147 means the pitcher
  // kept its state whatever colour it got.
  EXPECT_EQ((qb::ToInt(model.Tile(2, 0).TypeId()) - 146) % 2, 0);
  EXPECT_EQ((qb::ToInt(model.Tile(2, 1).TypeId()) - 147) % 2, 0);
  EXPECT_EQ(model.Tile(2, 2).SecondColor(), BallType::eNull);  // equal to its ball: cleared
  // the same seed and global draws give the same board
  engine::Random::InitState(7);
  // The metadata can be reused because its cells point to const vectors: the placeholders are
  // still there to be resolved again.
  LevelModel again(b.meta, 42);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(again.Tile(r, c).property, model.Tile(r, c).property);
  }
  EXPECT_EQ(again.rand.Times(), model.rand.Times());
}

TEST(LevelModelTest, RandomBallNeverTakesItsSecondColour) {
  MetaBuilder b(1);
  for (int c = 0; c < 11; ++c) b.Set(0, c, BallType::eRand, {{Property::eColor, 3}});
  // One seed could miss light blue by luck; 39 seeds with 11 cells each give 429 draws.
  for (int seed = 1; seed < 40; ++seed) {
    LevelModel model(b.meta, seed);
    for (int c = 0; c < 11; ++c) {
      EXPECT_NE(model.Tile(0, c).TypeId(), BallType::eLightBlue);
      EXPECT_EQ(model.Tile(0, c).SecondColor(), BallType::eLightBlue);
    }
  }
  // with the second colour as the only colour the draw stands and the copy is cleared
  b.meta.isOpenBallRandom = {0, 0, 1, 0, 0, 0};
  LevelModel single(b.meta, 3);
  EXPECT_EQ(single.Tile(0, 0).TypeId(), BallType::eLightBlue);
  EXPECT_EQ(single.Tile(0, 0).SecondColor(), BallType::eNull);
}

TEST(LevelModelTest, RandColorWithEveryColourExcludedDrawsNothing) {
  MetaBuilder b(1);
  b.Set(0, 0, BallType::eRed);
  b.meta.isOpenBallRandom = {0, 0, 0, 0, 0, 1};
  LevelModel model(b.meta, 5);
  int before = model.rand.Times();
  EXPECT_EQ(model.RandColor({BallType::eRed}), BallType::eNull);
  // The draw count must stay put, since an extra draw would shift every later result from the same
  // stream.
  EXPECT_EQ(model.rand.Times(), before);
  EXPECT_EQ(model.RandColor({BallType::eGreen}), BallType::eRed);
  // Excluding green leaves red as the sole candidate, and choosing it still uses one draw.
  EXPECT_EQ(model.rand.Times(), before + 1);
}

TEST(LevelModelTest, PrismsRememberTheirStartingBall) {
  MetaBuilder b(1);
  b.Set(0, 0, BallType::eGreen, {{Property::ePrism, 1}});
  b.Set(0, 1, BallType::eGreen, {{Property::ePrismGroup, 3}});
  b.Set(0, 2, BallType::eGrey, {{Property::ePrismGroup, 2}});
  LevelModel model(b.meta, 1);
  EXPECT_EQ(model.Tile(0, 0).PropertyValue(Property::ePrism), 5);
  // The group is kept in the tens and the ball's colour in the units: 3 * 10 + 5 for green. Grey
  // adds 0, so group 2 gives 20.
  EXPECT_EQ(model.Tile(0, 1).PropertyValue(Property::ePrismGroup), 35);
  EXPECT_EQ(model.Tile(0, 2).PropertyValue(Property::ePrismGroup), 20);
}

TEST(LevelModelTest, NeighbourTablesAndDiscs) {
  LevelModel model(MetaBuilder(1).meta, 1);
  EXPECT_EQ(model.NeibourCoords(2, 1), model.evenNeibour);
  EXPECT_EQ(model.NeibourCoords(3, 2), model.oddNeibourTwo);
  ASSERT_EQ(model.evenNeibourCoords.size(), 6u);
  // the disc of radius 1 holds the six neighbours, that of radius r all 3r(r+1) cells within r
  std::set<IntCoord> even(model.evenNeibourCoords[0].begin(), model.evenNeibourCoords[0].end());
  EXPECT_EQ(even, std::set<IntCoord>(model.evenNeibour.begin(), model.evenNeibour.end()));
  std::set<IntCoord> odd(model.oddNeibourCoords[0].begin(), model.oddNeibourCoords[0].end());
  EXPECT_EQ(odd, std::set<IntCoord>(model.oddNeibour.begin(), model.oddNeibour.end()));
  // Discs are stored at index radius - 1 and leave out the centre: 6 cells for radius 1, 18 for
  // radius 2, 126 for radius 6.
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(model.oddNeibourCoords[r - 1].size(), static_cast<size_t>(3 * r * (r + 1)));
  EXPECT_EQ(model.evenNeibourTwo.size(), 18u);
}

TEST(LevelModelTest, BorderBubbleHasAnEmptyNeighbourAtOrBelowItsRow) {
  MetaBuilder b(3);
  b.Fill(2, BallType::eRed);
  LevelModel model(b.meta, 1);
  // Row 2 is empty, so (1,4) has a gap below it. All neighbours of (0,4) in rows 0 and 1 are
  // filled, and the space above the grid does not count.
  EXPECT_TRUE(model.IsBorderBubble({1, 4}));
  EXPECT_FALSE(model.IsBorderBubble({0, 4}));
}
