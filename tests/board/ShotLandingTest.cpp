// Landings resolved on the recording play layer: what the landed ball touched and what the rules
// are handed.
#include "board/rules/ShotLanding.h"

#include <gtest/gtest.h>

#include "board/fakes/PlayBoard.h"
#include "board/rules/BubbleScore.h"

using qb::BallType;
using qb::IntCoord;
using qb::ShotLanding;
using qb::testing::PlayBoard;

namespace {
// A blue shot lands at (1, 0), under (0, 0) and (0, 1).
const IntCoord kLanding{1, 0};

// Counts the queued destroy actions, which tells balls handed to the rules from a landed ball that
// is simply taken off the board.
size_t Queued(PlayBoard& play) { return play.logic.actions.DestroyActions().size(); }
}  // namespace

// The landed ball and the two blue balls above it make the group of three.
TEST(ShotLandingTest, AMatchGoesToTheRulesAndMarksTheShot) {
  PlayBoard play({"1 1 2"});
  EXPECT_TRUE(ShotLanding::Land(play.context, kLanding, BallType::eDarkBlue, {}));
  EXPECT_EQ(play.context.deleteBubbleVec.size(), 3u);
  EXPECT_GE(Queued(play), 3u);
  EXPECT_TRUE(play.context.shootingDataInLoop.hasDeleteBubble);
  EXPECT_FALSE(play.Tile({1, 0}).IsUsed()) << "the landed ball goes with its group";
}

// One blue neighbour makes only a pair, so the ball stays in both the model and the layer.
TEST(ShotLandingTest, TheLandedBallStaysWithoutAMatch) {
  PlayBoard play({"1 2"});
  EXPECT_FALSE(ShotLanding::Land(play.context, kLanding, BallType::eDarkBlue, {}));
  EXPECT_EQ(play.Tile({1, 0}).TypeId(), BallType::eDarkBlue);
  ASSERT_NE(play.layer.GetBubble(kLanding), nullptr);
  EXPECT_EQ(play.layer.GetBubble(kLanding)->GetTypeId(), BallType::eDarkBlue);
  EXPECT_EQ(Queued(play), 0u);
  EXPECT_FALSE(play.context.shootingDataInLoop.hasDeleteBubble);
}

// The swallowed ball leaves model and layer without a destroy action, and the hole itself remains.
TEST(ShotLandingTest, AnOpenBlackHoleSwallowsAShotThatMadeNoMatch) {
  PlayBoard play({"2 eBlackHole"});
  EXPECT_FALSE(ShotLanding::Land(play.context, kLanding, BallType::eDarkBlue, {}));
  EXPECT_FALSE(play.Tile({1, 0}).IsUsed());
  EXPECT_EQ(play.layer.GetBubble(kLanding), nullptr);
  EXPECT_EQ(Queued(play), 0u);
  EXPECT_TRUE(play.Tile({0, 1}).IsBall(BallType::eBlackHole));
}

// Landing at (1, 1) touches both the blue ball at (0, 1) and the hole at (0, 2). The match is
// settled first, so the group goes to the rules as usual.
TEST(ShotLandingTest, ABlackHoleLeavesAMatchAlone) {
  PlayBoard play({"1 1 eBlackHole"});
  EXPECT_TRUE(ShotLanding::Land(play.context, {1, 1}, BallType::eDarkBlue, {}));
  EXPECT_GE(Queued(play), 3u);
}

// Land returns false although a bomb was set off: its result speaks of a colour match, not of
// whether anything was destroyed. The score equals the landed ball's death alone, so the queued
// bomb has added nothing yet.
TEST(ShotLandingTest, AColourBallThatOnlyTouchedABombDiesAtOnce) {
  PlayBoard play({"2 eBomb"});
  EXPECT_FALSE(ShotLanding::Land(play.context, kLanding, BallType::eDarkBlue, {}));
  EXPECT_FALSE(play.Tile({1, 0}).IsUsed());
  EXPECT_EQ(play.layer.GetBubble(kLanding), nullptr);
  EXPECT_EQ(play.layer.score, qb::BubbleScore::ForDeath(BallType::eDarkBlue, qb::BallDeleteType::eByBomb));
  EXPECT_GE(Queued(play), 1u) << "the bomb is set off by the collision";
  EXPECT_TRUE(play.context.shootingDataInLoop.isHitToSpecialBall);
}

// As with the black hole, false does not mean that the ball is still there: callers have to look
// at the cell.
TEST(ShotLandingTest, ABallThatStayedIsDrawnIntoANeighbouringVortex) {
  PlayBoard play({"2 eVortex"});
  EXPECT_FALSE(ShotLanding::Land(play.context, kLanding, BallType::eDarkBlue, {}));
  EXPECT_FALSE(play.Tile({1, 0}).IsUsed());
  EXPECT_EQ(play.layer.GetBubble(kLanding), nullptr);
  EXPECT_TRUE(play.Tile({0, 1}).IsBall(BallType::eVortex));
}

// NPOS is turned down with false and nothing queued, even with two blue balls on the board.
TEST(ShotLandingTest, NothingLandsOnAnInvalidCell) {
  PlayBoard play({"1 1"});
  EXPECT_FALSE(ShotLanding::Land(play.context, IntCoord::NPOS, BallType::eDarkBlue, {}));
  EXPECT_EQ(Queued(play), 0u);
}
