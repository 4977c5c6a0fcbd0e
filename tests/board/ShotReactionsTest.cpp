// What a flying shot sets off before it lands, on small boards with the real cell geometry:
// lasers of its colour catch it, transparent balls it passes break or fly off.
#include "board/rules/ShotReactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "board/aim/BoardGeometry.h"
#include "board/fakes/AimedGameLayer.h"
#include "board/fakes/FakeBubble.h"
#include "board/rules/ShotLanding.h"

namespace qb::testing {
namespace {

struct Board {
  explicit Board(std::initializer_list<std::string_view> rows) : play(BoardText::Board(rows)) {
    // The layer registers each laser cover as it switches the lasers on.
    for (const IntCoord& cell : ShotReactions::Lasers(*play.model)) {
      auto* ball = dynamic_cast<FakeBubble*>(play.layer.GetBubble(cell));
      play.context.laserMap[cell] = ball->AddCover(Property::eLaser, play.model->Tile(cell).PropertyValue(Property::eLaser));
    }
  }
  bool Hit(const IntCoord& laser) { return dynamic_cast<FakeTileNode*>(play.context.laserMap.at(laser))->Called("Hit"); }
  engine::Vec2 At(const IntCoord& cell) { return play.layer.ConvertToLocalPosition(cell); }

  AimedBoard play;
};

TEST(ShotReactionsTest, ALaserOfTheShotsColourInReachCatchesItAndTheShotDropsOff) {
  struct Case {
    const char* row0;
    IntCoord landing;
    BallType shot;
    bool caught;
  };
  const Case cases[] = {
      {"1+eLaser=1 2", {1, 0}, BallType::eDarkBlue, true},
      {"1+eLaser=1 2", {1, 0}, BallType::eRed, false},                    // another colour is never caught
      {"1+eLaser=1 . .", {1, 2}, BallType::eDarkBlue, false},             // two cells off, beyond one cell of reach
      {"1+eLaser=3 . .", {1, 2}, BallType::eDarkBlue, true},              // a stage-3 laser reaches that far
      {"1+eLaser=1+eFlip=2 2", {1, 0}, BallType::eDarkBlue, false},       // behind a closed gate
  };
  for (const Case& c : cases) {
    Board board({c.row0});
    bool matched = ShotLanding::Land(board.play.context, c.landing, c.shot, board.At(c.landing));
    EXPECT_FALSE(matched) << c.row0;
    TileModel& landed = board.play.model->Tile(c.landing);
    EXPECT_EQ(landed.IsUsed(), !c.caught) << c.row0 << ": a caught shot lands nowhere";
    EXPECT_EQ(board.play.layer.CountCalls("PlayDroppingAction"), c.caught ? 1 : 0) << c.row0;
    EXPECT_EQ(board.play.turn.CountCalls("OnCollisionByLaser"), c.caught ? 1 : 0) << c.row0;
    if (board.play.context.laserMap.contains({0, 0})) {
      EXPECT_EQ(board.Hit({0, 0}), c.caught) << c.row0;
    }
  }
}

TEST(ShotReactionsTest, OfTwoLasersInReachOnlyTheFirstReactsAndNothingReachesTheRules) {
  // The blue shot would make a group of three with both laser balls.
  Board board({"1+eLaser=1 1+eLaser=1"});
  EXPECT_FALSE(ShotLanding::Land(board.play.context, {1, 0}, BallType::eDarkBlue, board.At({1, 0})));
  EXPECT_TRUE(board.Hit({0, 0}));
  EXPECT_FALSE(board.Hit({0, 1}));
  EXPECT_TRUE(dynamic_cast<FakeBubble*>(board.play.layer.GetBubble({0, 0}))->calls.back().starts_with("Dye"))
      << "the first laser ball is dyed its new colour";
  EXPECT_TRUE(board.play.model->Tile(0, 1).IsBall(BallType::eDarkBlue));
  EXPECT_TRUE(board.play.logic.actions.DestroyActions().empty());
  EXPECT_TRUE(board.play.context.deleteBubbleVec.empty());
}

TEST(ShotReactionsTest, ATransparentBallTheFlightPassesBreaksOnce) {
  Board board({". . . . . eTransparent 1", " . . . . . eTransparent+eUFO"});
  std::set<IntCoord> lenses{{0, 5}, {0, 6}, {1, 5}};
  engine::Vec2 centre = board.At({0, 5});
  // A step more than a cell width to the left passes it by.
  engine::Vec2 aside{centre.x - 1.2f * BoardGeometry::B_WIDTH, centre.y};
  ShotReactions::UpdateTransparentInterval(board.play.context, lenses, aside - engine::Vec2{0, 2}, aside + engine::Vec2{0, 2});
  EXPECT_TRUE(board.play.model->Tile(0, 5).IsBall(BallType::eTransparent));

  // Straight through it, twice: it breaks at the first step; the plain ball beside it stays.
  auto* lens = dynamic_cast<FakeBubble*>(board.play.layer.GetBubble({0, 5}));
  for (int step = 0; step < 2; ++step)
    ShotReactions::UpdateTransparentInterval(board.play.context, {{0, 5}, {0, 6}}, centre - engine::Vec2{0, 2}, centre + engine::Vec2{0, 0.1f});
  EXPECT_FALSE(board.play.model->Tile(0, 5).IsUsed());
  EXPECT_EQ(std::count_if(lens->calls.begin(), lens->calls.end(), [](const std::string& call) { return call.starts_with("Die"); }), 1);
  EXPECT_TRUE(board.play.model->Tile(0, 6).IsBall(BallType::eDarkBlue));

  // One carrying a UFO flies off with it.
  engine::Vec2 ufo = board.At({1, 5});
  ShotReactions::UpdateTransparentInterval(board.play.context, lenses, ufo - engine::Vec2{0, 2}, ufo);
  EXPECT_FALSE(board.play.model->Tile(1, 5).IsUsed());
  ASSERT_EQ(board.play.logic.actions.FallingActions().size(), 1u);
  EXPECT_EQ(board.play.logic.actions.FallingActions().front()->actionType, GameItemActionType::kItemUFOFlying);
}

TEST(ShotReactionsTest, TheSegmentTestMeasuresToTheNearestPointOfTheStep) {
  struct Case {
    engine::Vec2 a, b;
    bool meets;
  };
  // The circle of radius 1 around the origin.
  const Case cases[] = {
      {{-3, 0.9f}, {3, 0.9f}, true},    // passes within the radius
      {{-3, 1.1f}, {3, 1.1f}, false},   // passes outside it
      {{2, 0}, {5, 0}, false},          // on the line, but the step ends before the circle
      {{0.5f, 0}, {5, 0}, true},        // starts inside it
      {{0.3f, 0.3f}, {0.3f, 0.3f}, true},  // a step of no length inside it
      {{2, 2}, {2, 2}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ShotReactions::IsSegmentIntersect({0, 0}, c.a, c.b, 1), c.meets) << c.a.x << " " << c.a.y;
}

}  // namespace
}  // namespace qb::testing
