// A bubble's fall off the board: its height classes, time and drift, and falls on a running
// level that pay the drop score and leave, or pay nothing after a loss.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "PieceFixture.h"
#include "board/fakes/BoardText.h"
#include "board/rules/BubbleScore.h"
#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "play/Display.h"
#include "play/turn/BubbleDrop.h"

namespace qb::testing {
namespace {

class BubbleDropTest : public PieceTest {};

TEST_F(BubbleDropTest, FallsAreShortMediumOrLongByTheirRowsAndTakeLongerOnShorterScreens) {
  DropData data;
  DropCurves curves;
  struct Case {
    float rows;
    int stage;
  };
  for (Case c : {Case{0, 0}, Case{4, 0}, Case{4.99f, 0}, Case{5, 1}, Case{6, 1}, Case{7, 2}, Case{30, 2}}) {
    EXPECT_EQ(DropCurves::LineStage(c.rows, data), c.stage) << c.rows;
    EXPECT_EQ(curves.Curve(c.stage), c.stage == 0 ? curves.animationCurve : c.stage == 1 ? curves.animationCurve2 : curves.animationCurve3);
  }
  for (const auto& curve : {curves.animationCurve, curves.animationCurve2, curves.animationCurve3}) {
    EXPECT_NEAR(curve->EvaluateNormalised(0), 0, 1e-5);
    EXPECT_NEAR(curve->EvaluateNormalised(1), 1, 1e-5);
  }
  EXPECT_NEAR(BubbleDrop::FallRows(-5, 2.84f), 14, 1e-4);
  EXPECT_NEAR(BubbleDrop::FallRows(2.84f, -5), 14, 1e-4);
  EXPECT_NEAR(BubbleDrop::FallTime(10, data, Display::design_half_height), 0.8f, 1e-5);
  EXPECT_NEAR(BubbleDrop::FallTime(10, data, Display::design_half_height / 2), 1.6f, 1e-5);
}

TEST_F(BubbleDropTest, EdgeColumnsDriftInwardsAndTheRestByTheirDraws) {
  DropData data;
  struct Case {
    IntCoord cell;
    uint32_t r1, r2;
    float drift;
  };
  const Case cases[] = {
      {{3, 0}, 1, 49, 0.5f},   {{3, 1}, 0, 0, 0.5f},   {{4, 10}, 0, 30, -0.5f}, {{4, 5}, 0, 0, 0.25f},
      {{4, 5}, 1, 0, -0.25f},  {{4, 5}, 2, 49, 0.74f}, {{4, 5}, 3, 149, -0.74f}, {IntCoord::NPOS, 0, 10, 0.35f},
  };
  for (const Case& c : cases) EXPECT_NEAR(BubbleDrop::Drift(c.cell, c.r1, c.r2, data), c.drift, 1e-5) << c.cell.row << "," << c.cell.col;
}

TEST_F(BubbleDropTest, ADroppedBallPaysItsScoreFallsToTheLandingHeightAndLeaves) {
  // Given a running level, when a board ball drops, then the layer is paid 20 at once (nothing
  // when the level is lost), the ball falls on the drop layer to the landing height and is gone
  // once it has faded.
  struct Case {
    const char* name;
    bool lost;
    int paid;
  };
  for (Case c : {Case{"playing", false, BubbleScore::DropBall}, Case{"lost", true, 0}}) {
    GameLayer* layer = GameLayer::Create();
    layer->InitWith(BoardText::Meta({"1 2 3"}, {"colors 1 2 3"}), LevelType::eNormal, 1);
    Seconds(2.5f);
    if (c.lost) layer->Board()->gameState = GameStateEnum::eFail;
    Bubble* ball = layer->EraseBubble(IntCoord(0, 1));
    ASSERT_NE(ball, nullptr);
    engine::Handle<Bubble> handle(ball);
    int before = layer->Score();
    float startY = ball->worldPosition().y;
    layer->PlayDroppingAction(ball, false, 0);
    EXPECT_EQ(layer->Score() - before, c.paid) << c.name;
    EXPECT_EQ(ball->GetParent(), static_cast<CCNode*>(layer)) << c.name;
    EXPECT_EQ(ball->GetSortingLayerName(), GameSortingLayers::DropLayer) << c.name;
    float fall = BubbleDrop::FallTime(BubbleDrop::FallRows(layer->DownPosY(), startY), layer->dropData(), Display::visible_half_height());
    float lowest = startY;
    for (int frames = 0; frames * (1.0f / 60) < fall + 0.1f && handle.Get(); ++frames) {
      Frame();
      lowest = std::min(lowest, ball->worldPosition().y);
    }
    EXPECT_NEAR(lowest, layer->DownPosY(), 0.4f) << c.name << ": it reaches the landing height";
    Seconds(BubbleDrop::kFadeTime * 2 + 0.5f);
    EXPECT_EQ(handle.Get(), nullptr) << c.name << ": it has gone";
    EXPECT_EQ(layer->Score() - before, c.paid) << c.name << ": paid once";
    engine::Destroy(layer->gameObject());
    Frame();
  }
}

}  // namespace
}  // namespace qb::testing
