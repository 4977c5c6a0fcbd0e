// The play layer's touches through the real launcher, aim line and turn: swapping, aiming with
// the landing preview, firing, refused releases and touches begun under a lock.
#include <gtest/gtest.h>

#include "PieceFixture.h"
#include "board/fakes/BoardText.h"
#include "board/turn/BoardContext.h"
#include "play/GameLayer.h"
#include "play/control/GameSceneContent.h"
#include "play/effects/ProjectionNode.h"
#include "play/input/AimInput.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "scene/CCMarrow.h"

namespace qb::testing {
namespace {

// Puts a two-row board with nine shots on a real play layer, so a touch passes through the same
// launcher, aim line and turn as in the game. The tests call the input handlers directly with
// world positions.
class AimInputTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    layer_ = GameLayer::Create();
    // The walls and the touch collider are added before the level is set up; the aim line's rays
    // need the walls to bounce off.
    GameSceneContent::AddWalls(*layer_);
    GameSceneContent::AddTouchCollider(*layer_);
    layer_->InitWith(BoardText::Meta({"1 2 3 1 2 3 1 2 3 1 2", " 2 3 1 2 3 1 2 3 1 2"}, {"colors 1 2 3", "shots 9"}),
                     LevelType::eNormal, 1);
    Seconds(2.5f);  // the slide-in has ended and input is on
    ASSERT_TRUE(layer_->TouchEnabled());
  }
  AimInput& Input() { return layer_->Input(); }
  // The swap control is found through its animation node, so the tests follow it if the launcher's
  // layout changes.
  engine::Vec2 SwapControl() { return layer_->GetBattery()->swapAni()->worldPosition(); }
  // A point straight above the launcher, in the open field.
  engine::Vec2 Up() { return layer_->GetBattery()->worldPosition() + engine::Vec2{0.3f, 4}; }
  BallType Main() { return layer_->GetBattery()->GetMainBall()->GetTypeId(); }

  GameLayer* layer_ = nullptr;
};

TEST_F(AimInputTest, ATouchBegunOnTheSwapControlAndReleasedFarOffFires) {
  ASSERT_TRUE(Input().OnTouchBegan(SwapControl()));
  EXPECT_TRUE(Input().IsTouchSwap());
  // This point lies 3 units above the launcher, clear of the control. From here on the touch
  // counts as aiming, although it began as a swap.
  Input().OnTouchMoved(Up() + engine::Vec2{0, -1});
  EXPECT_FALSE(Input().IsTouchSwap()) << "the finger left the control";
  Input().OnTouchMoved(Up());
  EXPECT_NE(Input().projection(), nullptr) << "the aim shows where the ball lands";
  Input().OnTouchEnded(Up());
  EXPECT_EQ(Input().projection(), nullptr);
  // The shot is counted only after the release has had a moment to pass through the turn.
  Seconds(0.2f);
  EXPECT_EQ(layer_->Turn().ShotsFired(), 1);
}

TEST_F(AimInputTest, ATouchReleasedOnTheSwapControlSwapsAndNeverAims) {
  // The second ball has to be read before the touch, since the swap changes which ball is the main
  // one.
  BallType second = layer_->GetBattery()->GetSecondBall()->GetTypeId();
  ASSERT_TRUE(Input().OnTouchBegan(SwapControl()));
  // A drift of 0.1 units still counts as a release on the control, so a finger need not be exact.
  Input().OnTouchEnded(SwapControl() + engine::Vec2{0.1f, 0});
  EXPECT_EQ(Main(), second);
  EXPECT_EQ(Input().projection(), nullptr);
  Seconds(0.5f);
  EXPECT_TRUE(layer_->TouchEnabled()) << "the swap's lock has gone";
  EXPECT_EQ(layer_->Turn().ShotsFired(), 0);
}

TEST_F(AimInputTest, AReleaseOutsideTheAimingRangeShootsNothing) {
  // Half a unit up and three to the left is about 9.5 degrees above the horizontal. Measured from
  // the right that is about 170.5, past the upper limit of 160.
  engine::Vec2 low = layer_->GetBattery()->worldPosition() + engine::Vec2{-3, 0.5f};  // under 20 degrees
  // The touch itself is accepted; only the aim stays empty, so a player could still drag it into
  // range.
  ASSERT_TRUE(Input().OnTouchBegan(low));
  EXPECT_TRUE(layer_->GetBattery()->GetAimLine()->GetAimLineData().path.empty());
  EXPECT_EQ(Input().projection(), nullptr);
  Input().OnTouchEnded(low);
  Seconds(0.5f);
  EXPECT_EQ(layer_->Turn().ShotsFired(), 0);
  // A refused release costs nothing: the nine shots given in SetUp are still there and the board
  // still waits for one.
  EXPECT_EQ(layer_->Board()->remainingbubble, 9);
  EXPECT_EQ(layer_->Board()->gameState, GameStateEnum::eWaiting);
}

TEST_F(AimInputTest, ATouchBegunUnderALockNeverShoots) {
  layer_->SetTouchEnabled(false, "busy");
  EXPECT_FALSE(Input().OnTouchBegan(Up()));
  // The lock is lifted before the finger moves, so it can no longer be what stops the shot. What
  // counts is that the touch was refused when it began.
  layer_->SetTouchEnabled(true, "busy");
  Input().OnTouchMoved(Up());
  Input().OnTouchEnded(Up());
  Seconds(0.5f);
  EXPECT_EQ(layer_->Turn().ShotsFired(), 0);
}

TEST_F(AimInputTest, TheLandingPreviewFollowsTheAimAndAFireBallGetsNone) {
  ASSERT_TRUE(Input().OnTouchBegan(Up()));
  ProjectionNode* preview = Input().projection();
  ASSERT_NE(preview, nullptr);
  const IAimLine::AimLineData& aim = layer_->GetBattery()->GetAimLine()->GetAimLineData();
  // The expected cell is worked out from the aim itself: the ball that was hit, the turning point
  // and the end of the path together decide which free neighbour the shot settles in.
  IntCoord landing = layer_->AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back());
  EXPECT_EQ(preview->GetLocation(), landing);
  EXPECT_EQ(preview->GetTypeId(), Main());
  EXPECT_EQ(preview->localPosition(), layer_->ConvertToLocalPosition(landing));
  // A shift of a thousandth of a unit does not change the landing cell, so the very same node must
  // remain rather than an equal new one.
  Input().OnTouchMoved(Up() + engine::Vec2{0.001f, 0});
  EXPECT_EQ(Input().projection(), preview) << "the same cell keeps its preview";
  // The old preview is removed first; otherwise the null check below could not tell whether the
  // fire ball was refused one.
  Input().HideProjectionBubble();
  layer_->GetBattery()->SetSpecBall(BallType::ePropFlame);
  Input().ShowProjectionBubble(layer_->GetBattery()->GetMainBall());
  EXPECT_EQ(Input().projection(), nullptr);
}

}  // namespace
}  // namespace qb::testing
