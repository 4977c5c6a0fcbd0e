#include "board/aim/AimPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "board/fakes/BoardText.h"
#include "board/model/LevelModel.h"

using engine::Vec2;
using qb::AimPath;
using qb::BoardGeometry;
using qb::IntCoord;
using qb::LevelModel;
using qb::testing::BoardText;
using AimLineData = AimPath::AimLineData;

namespace {
constexpr float kEps = 1e-4f;
const std::string kFull = "1 1 1 1 1 1 1 1 1 1 1";
const std::string kFullOdd = " 1 1 1 1 1 1 1 1 1 1";
const std::string kEmpty = ". . . . . . . . . . .";
const std::string kEmptyOdd = " . . . . . . . . . .";

// A board at rest on the design screen, as the level start leaves it, and its aim path.
struct Aim {
  explicit Aim(std::unique_ptr<LevelModel> m)
      : model(std::move(m)), geometry(BoardGeometry::Settled(model->mapline_count, model->mapline_count, 11)) {}

  AimLineData Trace(float angle, bool fireBall = false) const {
    AimLineData data;
    AimPath(*model, geometry).GetAimLineData(angle, fireBall, data);
    return data;
  }
  IntCoord Landing(const AimLineData& data) const {
    return AimPath(*model, geometry).AdjustPlaceCoord(data.hitCoord, data.turningPoint, data.path.back());
  }
  IntCoord Snap(const IntCoord& hit, const Vec2& turnPoint, const Vec2& end) const {
    return AimPath(*model, geometry).AdjustPlaceCoord(hit, turnPoint, end);
  }
  Vec2 World(const IntCoord& cell) const { return geometry.WorldPosition(cell); }

  std::unique_ptr<LevelModel> model;
  BoardGeometry geometry;
};

Vec2 Direction(float degrees) { return {std::cos(degrees * engine::kDeg2Rad), std::sin(degrees * engine::kDeg2Rad)}; }
}  // namespace

TEST(AimPathTest, AStraightShotEndsOnTheBallItMeetsAndLandsBelowIt) {
  // Given three full rows and the launcher under column 5 of the even rows,
  Aim aim(BoardText::Board({kFull, kFullOdd, kFull}));
  AimLineData data = aim.Trace(90);
  // then the path is one point on the collider of (2,5), with no reflection,
  ASSERT_EQ(data.path.size(), 1u);
  EXPECT_EQ(data.hitCoord, IntCoord(2, 5));
  EXPECT_EQ(data.turningPoint, Vec2{});
  EXPECT_EQ(data.angle, 90);
  EXPECT_NEAR(Vec2::Distance(data.path[0], aim.World({2, 5})), BoardGeometry::BUBBLE_RADIUS, kEps);
  EXPECT_NEAR(data.path[0].x, aim.geometry.launcher.x, kEps);
  // and the ball rests in the nearer of the two free cells below, (3,4).
  EXPECT_EQ(aim.Landing(data), IntCoord(3, 4));
}

TEST(AimPathTest, OneAndTwoWallBouncesReflectOffTheSideWalls) {
  Aim aim(BoardText::Board({kFull, kFullOdd, kFull}));
  // At 130 degrees the ray meets the left wall once, then the bottom row.
  AimLineData once = aim.Trace(130);
  ASSERT_EQ(once.path.size(), 2u);
  EXPECT_NEAR(once.path[0].x, -BoardGeometry::SIDE_WALL_X, kEps);
  EXPECT_EQ(once.turningPoint, once.path[0]);
  EXPECT_GT(once.path[1].x, once.path[0].x);
  EXPECT_EQ(once.hitCoord.row, 2);
  EXPECT_NEAR(Vec2::Distance(once.path[1], aim.World(once.hitCoord)), BoardGeometry::BUBBLE_RADIUS, kEps);
  EXPECT_TRUE(aim.Landing(once).IsValid());
  // At 155 degrees it meets the left, then the right wall; the last bounce is the turning point.
  AimLineData twice = aim.Trace(155);
  ASSERT_EQ(twice.path.size(), 3u);
  EXPECT_NEAR(twice.path[0].x, -BoardGeometry::SIDE_WALL_X, kEps);
  EXPECT_NEAR(twice.path[1].x, BoardGeometry::SIDE_WALL_X, kEps);
  EXPECT_EQ(twice.turningPoint, twice.path[1]);
  EXPECT_EQ(twice.hitCoord.row, 2);
}

TEST(AimPathTest, ARayRestartingInsideABallHitsItWhereItRestarts) {
  // Given one ball at (8,0) whose collider the 130-degree shot misses on its way to the left
  // wall but covers the point 0.2 past the reflection,
  std::initializer_list<std::string_view> rows = {kEmpty, kEmptyOdd, kEmpty, kEmptyOdd, kEmpty, kEmptyOdd, kEmpty, kEmptyOdd, "1"};
  Aim aim(BoardText::Board(rows));
  AimLineData data = aim.Trace(130);
  // then the path ends at the restart point on that ball.
  ASSERT_EQ(data.path.size(), 2u);
  EXPECT_EQ(data.hitCoord, IntCoord(8, 0));
  Vec2 restart = data.path[0] + Direction(50) * BoardGeometry::BOUNCE_STEP;
  EXPECT_NEAR(data.path[1].x, restart.x, kEps);
  EXPECT_NEAR(data.path[1].y, restart.y, kEps);
  EXPECT_GT(Vec2::Distance(data.path[0], aim.World({8, 0})), BoardGeometry::BUBBLE_RADIUS);
}

TEST(AimPathTest, AShotThatReachesTheCeilingOnScreenLandsInRowZero) {
  // Given a board with nothing above the launcher,
  Aim aim(BoardText::Board({kEmpty, kEmptyOdd, "1"}));
  AimLineData data = aim.Trace(90);
  // then the path ends on the top wall with its point twice and no hit cell,
  ASSERT_EQ(data.path.size(), 2u);
  EXPECT_EQ(data.path[0], data.path[1]);
  EXPECT_NEAR(data.path[0].y, aim.geometry.topWallY, kEps);
  EXPECT_FALSE(data.hitCoord.IsValid());
  // and the ball lands in the nearest free cell of row 0.
  EXPECT_EQ(aim.Landing(data), IntCoord(0, 5));
}

TEST(AimPathTest, WithTheCeilingAboveTheScreenTheTopWallReflectsTheShot) {
  Aim aim(BoardText::Board({kEmpty, kEmptyOdd, "1"}));
  aim.geometry.ceilingY = aim.geometry.visibleHalfHeight + 1;
  aim.geometry.SetTopHeight(aim.geometry.ceilingY);
  AimLineData data = aim.Trace(90);
  // The ray turns down at the top wall and ends on the bottom wall: no landing.
  ASSERT_EQ(data.path.size(), 2u);
  EXPECT_NEAR(data.path[0].y, aim.geometry.visibleHalfHeight + BoardGeometry::TOP_WALL_GAP, kEps);
  EXPECT_EQ(data.turningPoint, data.path[0]);
  EXPECT_NEAR(data.path[1].y, BoardGeometry::BOTTOM_WALL_Y, kEps);
  EXPECT_FALSE(aim.Landing(data).IsValid());
}

TEST(AimPathTest, OnlyBallsWithABoardViewAndNoHidingTakeHits) {
  // Given row 2 holding one piece where the straight shot passes and a ball at (0,5) behind it,
  struct Case {
    std::string row2;
    IntCoord hit;
  };
  for (const Case& k : {Case{". . . . . 1", {2, 5}}, Case{". . . . . eTransparent", {0, 5}}, Case{". . . . . 1+eCloak=2", {0, 5}},
                        Case{". . . . . 1+eCloak=1", {2, 5}}, Case{". . . . . eMegacell", {0, 5}}, Case{". . . . . eLeaf", {0, 5}},
                        // a big coin's centre reaches 1.0 from its cell, a ball 0.38
                        Case{". . . . eBigGoldCoinCenter", {2, 4}}, Case{". . . . 1", {0, 5}}}) {
    Aim aim(BoardText::Board({". . . . . 1", kEmptyOdd, k.row2}));
    EXPECT_EQ(aim.Trace(90).hitCoord, k.hit) << k.row2;
  }
  // A dropping ball no longer takes hits either.
  Aim aim(BoardText::Board({". . . . . 1", kEmptyOdd, ". . . . . 1"}));
  aim.model->Tile(2, 5).isDropping = true;
  EXPECT_EQ(aim.Trace(90).hitCoord, IntCoord(0, 5));
}

TEST(AimPathTest, AFireBallFliesWallToWallWithDotsEveryFifthOfAUnit) {
  Aim aim(BoardText::Board({kFull, kFullOdd, kFull}));
  // Straight up, its path is the first ball it meets; its boundary is the top wall.
  AimLineData up = aim.Trace(90, true);
  ASSERT_EQ(up.path.size(), 1u);
  EXPECT_NEAR(up.path[0].y, aim.Trace(90).path[0].y, kEps);
  EXPECT_NEAR(up.fireBallBoundary.y, aim.geometry.topWallY, kEps);
  ASSERT_GE(up.dotPath.size(), 2u);
  EXPECT_EQ(up.dotPath.back(), up.fireBallBoundary);
  float span = up.fireBallBoundary.y - aim.geometry.launcher.y;
  EXPECT_EQ(up.dotPath.size(), static_cast<size_t>(std::ceil(span / BoardGeometry::BOUNCE_STEP)) + 1);
  for (size_t i = 1; i + 1 < up.dotPath.size(); ++i) EXPECT_NEAR(up.dotPath[i].y - up.dotPath[i - 1].y, 0.2f, kEps);
  // Low to the left, it leaves the field at the fire ball's wall, 3.8 out; that is its one point.
  AimLineData side = aim.Trace(160, true);
  ASSERT_EQ(side.path.size(), 1u);
  EXPECT_NEAR(side.fireBallBoundary.x, -BoardGeometry::FIRE_BALL_SIDE_WALL_X, kEps);
  EXPECT_EQ(side.path[0], side.fireBallBoundary);
}

TEST(AimPathTest, DegenerateAnglesEnd) {
  Aim aim(BoardText::Board({kFull}));
  // Straight sideways, a ball would bounce between the side walls for ever: the walk gives up.
  EXPECT_EQ(aim.Trace(0).path.size(), static_cast<size_t>(AimPath::MAX_REFLECTIONS) + 1);
  EXPECT_EQ(aim.Trace(180).path.size(), static_cast<size_t>(AimPath::MAX_REFLECTIONS) + 1);
  // A fire ball whose rise per dot is below the float's resolution still ends its dots.
  AimLineData flat = aim.Trace(5.7e-5f, true);
  EXPECT_GT(flat.fireBallBoundary.y, aim.geometry.launcher.y);
  EXPECT_LE(flat.dotPath.size(), 22u);
}

TEST(AimPathTest, TheSnapTakesTheNearestFreeNeighbourWithinOneCellWidth) {
  Aim aim(BoardText::Board({kFull, kFullOdd}));
  Vec2 noBounce{};
  // An end point on the centre of a free neighbour lands there;
  EXPECT_EQ(aim.Snap({1, 4}, noBounce, aim.World({2, 4})), IntCoord(2, 4));
  // one further than a cell width from every free neighbour lands nowhere.
  EXPECT_EQ(aim.Snap({1, 4}, noBounce, aim.World({1, 4}) + Vec2{0, 0.2f}), IntCoord::NPOS);
  // Two free neighbours at the same distance: the earlier in ring order (down-right first).
  Vec2 between = (aim.World({2, 4}) + aim.World({2, 5})) * 0.5f;
  ASSERT_EQ(Vec2::Distance(between, aim.World({2, 4})), Vec2::Distance(between, aim.World({2, 5})));
  EXPECT_EQ(aim.Snap({1, 4}, noBounce, between), IntCoord(2, 5));
}

TEST(AimPathTest, ABallPassingTheHitCellSidewaysDoesNotRestInItsRow) {
  // Given (1,4) alone under a full row 0, and a ball that came off the right wall and ended on
  // the centre of (1,3), left of both the bounce and the hit cell,
  Aim aim(BoardText::Board({kFull, " . . . . 1"}));
  Vec2 rightWall{BoardGeometry::SIDE_WALL_X, 0};
  // then it rests below, in (2,4), not in (1,3);
  EXPECT_EQ(aim.Snap({1, 4}, rightWall, aim.World({1, 3})), IntCoord(2, 4));
  // from a bounce on the left wall the same end point is in the span and (1,3) takes it.
  EXPECT_EQ(aim.Snap({1, 4}, Vec2{-BoardGeometry::SIDE_WALL_X, 0}, aim.World({1, 3})), IntCoord(1, 3));
}

TEST(AimPathTest, ABallAgainstTheRightWallSettlesIntoTheShortRowsLastCell) {
  // Given full rows 0 and 1 and a ball stopping at the right wall beside (2,10), just over one
  // cell width from that cell's centre but within one of the circle moved half a cell out,
  Aim aim(BoardText::Board({kFull, kFullOdd}));
  Vec2 end{BoardGeometry::SIDE_WALL_X, aim.World({2, 10}).y + 0.636f};
  ASSERT_GT(Vec2::Distance(end, aim.World({2, 10})), BoardGeometry::B_WIDTH);
  // then it lands in (2,10).
  EXPECT_EQ(aim.Snap({1, 9}, Vec2{BoardGeometry::SIDE_WALL_X, 0}, end), IntCoord(2, 10));
}

TEST(AimPathTest, AHitOnABigCoinsCentreLandsUpToTwoRingsAway) {
  // Given a big coin around (2,5) (its marker at (1,4)) and an end point on the free (4,5),
  Aim coin(BoardText::Board({kEmpty, " . . . . eBigGoldCoinLeftTop"}));
  ASSERT_EQ(coin.model->Tile(2, 5).TypeId(), qb::BallType::eBigGoldCoinCenter);
  EXPECT_EQ(coin.Snap({2, 5}, Vec2{}, coin.World({4, 5})), IntCoord(4, 5));
  // a plain ball there reaches only its own ring, where no free cell is near enough.
  Aim plain(BoardText::Board({kEmpty, kEmptyOdd, ". . . . . 1 1", " . . . . 1 1"}));
  EXPECT_EQ(plain.Snap({2, 5}, Vec2{}, plain.World({4, 5})), IntCoord::NPOS);
}

TEST(AimPathTest, AtTheCeilingOnlyAFreeOrPassableRowZeroCellTakesTheBall) {
  struct Case {
    std::string row0;
    IntCoord landing;
  };
  for (const Case& k : {Case{kFull, IntCoord::NPOS}, Case{"1 1 1 1 1 . 1 1 1 1 1", {0, 5}}, Case{"1 1 1 1 1 eLeaf 1 1 1 1 1", {0, 5}},
                        Case{"1 1 1 1 1 1+eCloak=2 1 1 1 1 1", {0, 5}}}) {
    Aim aim(BoardText::Board({k.row0}));
    Vec2 top{0, aim.geometry.topWallY};
    EXPECT_EQ(aim.Snap(IntCoord::NPOS, Vec2{}, top), k.landing) << k.row0;
  }
}
