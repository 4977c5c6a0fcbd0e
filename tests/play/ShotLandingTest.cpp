// Landings resolved on the headless play layer: what the landed ball touched and what the rules
// are handed.
#include "play/ShotLanding.h"

#include "board/rules/BubbleScore.h"
#include "play/PlayFixture.h"

using qb::BallType;
using qb::IntCoord;
using qb::ShotLanding;
using qb::testing::PlayTest;

using ShotLandingTest = PlayTest;

namespace {
// A blue shot lands at (1, 0), under (0, 0) and (0, 1).
const IntCoord kLanding{1, 0};

// Number of destroy actions the rules hold for the layer. Tests compare it with zero, or with a
// minimum where more than the named balls may be queued.
size_t Queued(qb::HeadlessGameLayer& layer) { return layer.playLogic().actions.DestroyActions().size(); }
}  // namespace

TEST_F(ShotLandingTest, AMatchGoesToTheRulesAndMarksTheShot) {
  // The shot joins the blues at (0, 0) and (0, 1) for a group of three, while the 2 stays out of
  // deleteBubbleVec.
  auto& layer = Start({"1 1 2"}, {"colors 1 2"});
  EXPECT_TRUE(ShotLanding::Land(layer, kLanding, BallType::eDarkBlue, {}));
  EXPECT_EQ(layer.deleteBubbleVec.size(), 3u);
  EXPECT_GE(Queued(layer), 3u);
  EXPECT_TRUE(layer.shootingDataInLoop.hasDeleteBubble);
  EXPECT_FALSE(Tile(1, 0).IsUsed()) << "the landed ball goes with its group";
}

TEST_F(ShotLandingTest, TheLandedBallStaysWithoutAMatch) {
  // Only (0, 0) shares the shot's colour, and a group of two is too small to match.
  auto& layer = Start({"1 2"}, {"colors 1 2"});
  EXPECT_FALSE(ShotLanding::Land(layer, kLanding, BallType::eDarkBlue, {}));
  EXPECT_EQ(Tile(1, 0).TypeId(), BallType::eDarkBlue);
  // A landed ball exists twice, as a type in the tile and as a bubble on the layer, and both must
  // agree.
  ASSERT_NE(layer.GetBubble(kLanding), nullptr);
  EXPECT_EQ(layer.GetBubble(kLanding)->GetTypeId(), BallType::eDarkBlue);
  EXPECT_EQ(Queued(layer), 0u);
  EXPECT_FALSE(layer.shootingDataInLoop.hasDeleteBubble);
}

TEST_F(ShotLandingTest, AnOpenBlackHoleSwallowsAShotThatMadeNoMatch) {
  auto& layer = Start({"2 eBlackHole"}, {"colors 2"});
  EXPECT_FALSE(ShotLanding::Land(layer, kLanding, BallType::eDarkBlue, {}));
  EXPECT_FALSE(Tile(1, 0).IsUsed());
  EXPECT_EQ(layer.GetBubble(kLanding), nullptr);
  // The hole takes the ball without a destroy action and remains on its own cell.
  EXPECT_EQ(Queued(layer), 0u);
  EXPECT_TRUE(Tile(0, 1).IsBall(BallType::eBlackHole));
}

TEST_F(ShotLandingTest, ABlackHoleLeavesAMatchAlone) {
  auto& layer = Start({"1 1 eBlackHole"}, {"colors 1"});
  // Landing at (1, 1) touches both the blue at (0, 1) and the hole at (0, 2). The match wins: (0,
  // 0), (0, 1) and the shot are queued.
  EXPECT_TRUE(ShotLanding::Land(layer, {1, 1}, BallType::eDarkBlue, {}));
  EXPECT_GE(Queued(layer), 3u);
}

TEST_F(ShotLandingTest, AColourBallThatOnlyTouchedABombDiesAtOnce) {
  auto& layer = Start({"2 eBomb"}, {"colors 2"});
  // The result tells of a colour match only: it is false here although the bomb gets queued.
  EXPECT_FALSE(ShotLanding::Land(layer, kLanding, BallType::eDarkBlue, {}));
  EXPECT_FALSE(Tile(1, 0).IsUsed());
  EXPECT_EQ(layer.GetBubble(kLanding), nullptr);
  // The ball's own death is the whole score once Land returns.
  EXPECT_EQ(layer.Score(), qb::BubbleScore::ForDeath(BallType::eDarkBlue, qb::BallDeleteType::eByBomb));
  EXPECT_GE(Queued(layer), 1u) << "the bomb is set off by the collision";
  EXPECT_TRUE(layer.shootingDataInLoop.isHitToSpecialBall);
}

TEST_F(ShotLandingTest, ABallThatStayedIsDrawnIntoANeighbouringVortex) {
  auto& layer = Start({"2 eVortex"}, {"colors 2"});
  EXPECT_FALSE(ShotLanding::Land(layer, kLanding, BallType::eDarkBlue, {}));
  EXPECT_FALSE(Tile(1, 0).IsUsed());
  EXPECT_EQ(layer.GetBubble(kLanding), nullptr);
  EXPECT_TRUE(Tile(0, 1).IsBall(BallType::eVortex));
}

TEST_F(ShotLandingTest, NothingLandsOnAnInvalidCell) {
  auto& layer = Start({"1 1"}, {"colors 1"});
  // A third blue would complete the pair on the board, yet the invalid cell queues nothing.
  EXPECT_FALSE(ShotLanding::Land(layer, IntCoord::NPOS, BallType::eDarkBlue, {}));
  EXPECT_EQ(Queued(layer), 0u);
}
