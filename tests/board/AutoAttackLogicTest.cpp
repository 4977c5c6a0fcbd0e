// The auto attack over boards aimed at through the real aim path, the real shot search and the
// recording play layer's touch handlers.
#include "board/chooser/AutoAttackLogic.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <fmt/format.h>

#include "board/chooser/ProduceBubbleAI.h"
#include "board/fakes/AimedGameLayer.h"
#include "board/fakes/BoardText.h"
#include "board/fakes/FakeStableStateMachine.h"
#include "board/rules/GamePlayConfig.h"
#include "board/turn/StateMachine.h"

using qb::AutoAttackLogic;
using qb::BallType;
using qb::GamePlayConfig;
using qb::testing::AimedBoard;
using qb::testing::AimedGameLayer;
using qb::testing::BoardText;
using qb::testing::FakeBubble;

namespace {
struct AutoAttackLogicTest : ::testing::Test {
  AutoAttackLogicTest()
      : play(BoardText::Board({"2 2 2 2 2 2 2 2 2 2 2", " 2 2 2 2 2 2 2 2 2 2", "1 1 1 1 1 1 1 1 1 1 1"})),
        ai(play.context, *play.model, *layer.modelAim, 0) {
    play.context.SetProduceBubbleAI(&ai);
  }
  ~AutoAttackLogicTest() override { GamePlayConfig::attack = {}; }

  void Load(BallType main, BallType second) {
    mainBall = std::make_unique<FakeBubble>(main, qb::IntCoord::NPOS);
    secondBall = std::make_unique<FakeBubble>(second, qb::IntCoord::NPOS);
    layer.launcher.mainBall = mainBall.get();
    layer.launcher.secondBall = secondBall.get();
  }
  std::string Touches() const {
    std::string lines;
    for (const auto& call : play.turn.calls) {
      if (call.starts_with("OnTouch")) lines += call + ";";
    }
    return lines;
  }

  AimedBoard play;
  AimedGameLayer& layer = play.layer;
  qb::ProduceBubbleAI ai;
  std::unique_ptr<FakeBubble> mainBall, secondBall;
};
}  // namespace

TEST_F(AutoAttackLogicTest, IsNotReadyWhileTheLayerIsNotWaitingOrTheLauncherIsEmpty) {
  EXPECT_EQ(AutoAttackLogic::Attack(play.context), AutoAttackLogic::kNotReady) << "an empty launcher";
  Load(BallType::eDarkBlue, BallType::ePurple);
  play.context.gameState = qb::GameStateEnum::eMatching;
  EXPECT_EQ(AutoAttackLogic::Attack(play.context), AutoAttackLogic::kNotReady);
  EXPECT_EQ(Touches(), "");
}

TEST_F(AutoAttackLogicTest, FiresTheSearchsShotThroughTheTouchHandlersByAngle) {
  // Given blue loaded and purple second, when the attack runs, then the search's own choice is
  // aimed and released at its angle.
  Load(BallType::eDarkBlue, BallType::ePurple);
  qb::ProduceBubbleAI::Shot expected = ai.FindShootBubbleAngle({BallType::eDarkBlue, BallType::ePurple, BallType::eNull, BallType::eNull});
  ASSERT_EQ(expected.Key, BallType::eDarkBlue) << "the blue row lies open at the bottom";
  EXPECT_EQ(AutoAttackLogic::Attack(play.context), AutoAttackLogic::kFired);
  EXPECT_EQ(Touches(), fmt::format("OnTouchBegan {0};OnTouchEnded {0};", static_cast<float>(expected.Value)));
  EXPECT_EQ(layer.launcher.swaps, 0);
}

TEST_F(AutoAttackLogicTest, SwapsThePreferredSecondBallInBeforeTheTouch) {
  // Given a grey ball loaded (no target of its own) and blue second.
  Load(BallType::eGrey, BallType::eDarkBlue);
  EXPECT_EQ(AutoAttackLogic::Attack(play.context), AutoAttackLogic::kFired);
  EXPECT_EQ(layer.launcher.swaps, 1);
  EXPECT_EQ(layer.launcher.mainBall, secondBall.get()) << "the fired ball is the former second ball";
  EXPECT_NE(Touches(), "");
}

TEST_F(AutoAttackLogicTest, WithNothingWorthShootingTheWaitingStateAsksForAReplay) {
  // Given only grey balls and no free booster, when the waiting state is entered with auto
  // attack on, then no touch is made and the level is to be replayed.
  Load(BallType::eGrey, BallType::eGrey);
  EXPECT_EQ(AutoAttackLogic::Attack(play.context), AutoAttackLogic::kNoAngle);
  GamePlayConfig::attack.enable = true;
  qb::StateMachine machine(play.context, std::make_unique<qb::testing::FakeStableStateMachine>());
  machine.autoAttack = &AutoAttackLogic::Attack;
  machine.InitState();
  EXPECT_EQ(play.turn.CountCalls("AutoAttackReplay"), 1);
  EXPECT_EQ(Touches(), "");
}

TEST_F(AutoAttackLogicTest, FallsBackOnAFreeBombTheHudAllows) {
  // Given grey balls loaded and no colour at the open edge (the bottom row turned grey),
  for (int c = 0; c < play.model->ColumnCount(2); ++c) play.model->Tile(2, c).SetTypeId(BallType::eGrey);
  Load(BallType::eGrey, BallType::eGrey);
  layer.hud.freeBomb = true;
  EXPECT_EQ(AutoAttackLogic::Attack(play.context), AutoAttackLogic::kFired);
  EXPECT_EQ(layer.hud.freeBombUsed, 1);
  EXPECT_EQ(layer.launcher.swaps, 0);
}

TEST_F(AutoAttackLogicTest, APresetAngleIsShotOnceWithTheLoadedBall) {
  Load(BallType::eGrey, BallType::eDarkBlue);
  GamePlayConfig::attack.angle = 77;
  EXPECT_EQ(AutoAttackLogic::Attack(play.context), AutoAttackLogic::kFired);
  EXPECT_EQ(Touches(), "OnTouchBegan 77;OnTouchEnded 77;");
  EXPECT_EQ(layer.launcher.swaps, 0);
  EXPECT_EQ(GamePlayConfig::attack.angle, 0);
}
