// The headless play layer playing small levels through the auto attack, frame by frame.
#include "play/standin/HeadlessGameLayer.h"

#include "board/model/PropertyUtil.h"
#include "board/rules/BubbleScore.h"
#include "board/rules/ShotLanding.h"
#include "engine/core/Time.h"
#include "play/PlayFixture.h"

using qb::BallType;
using qb::BubbleScore;
using qb::GamePlayConfig;
using qb::testing::PlayTest;

using HeadlessGameLayerTest = PlayTest;

namespace {
// Two blue balls under the ceiling: one blue shot beside them clears the board.
constexpr std::string_view kTwoBlues = "1 1";
}  // namespace

TEST_F(HeadlessGameLayerTest, AWinPaysThePopsAFloorOfTheFirstStarAndOneFireworkPerShotLeft) {
  GamePlayConfig::attack.enable = true;
  auto& layer = Start({kTwoBlues}, {"shots 5", "colors 1", "weights 0 0 0", "stars 500 1000 2000"});
  PlayToTheEnd();
  ASSERT_TRUE(layer.Turn().Ended());
  const auto& outcome = layer.Turn().GetOutcome();
  EXPECT_TRUE(outcome.won);
  EXPECT_EQ(outcome.shots, 1);
  // The three pops (30) are raised to the first threshold, then four shots left fly as
  // fireworks, each paid when it dies.
  EXPECT_EQ(outcome.score, 500 + 4 * BubbleScore::RestBall);
  EXPECT_EQ(outcome.stars, 2);
  EXPECT_EQ(layer.Board().remainingbubble, 0);
}

TEST_F(HeadlessGameLayerTest, ALossEndsWhenTheShotsRunOutAndItsDropPaysNothing) {
  // Alternating colours: no single shot makes a group of three.
  GamePlayConfig::attack.enable = true;
  auto& layer = Start({"1 2 1 2 1 2 1 2 1 2 1"}, {"shots 1", "colors 1 2", "weights 0 0 0", "stars 100 200 300"});
  PlayToTheEnd();
  ASSERT_TRUE(layer.Turn().Ended());
  EXPECT_FALSE(layer.Turn().GetOutcome().won);
  EXPECT_EQ(layer.Turn().GetOutcome().shots, 1);
  EXPECT_EQ(layer.Turn().GetOutcome().score, 0);
  EXPECT_EQ(layer.Turn().GetOutcome().stars, 0);
  EXPECT_TRUE(layer.Board().levelModel().IsEmpty(0)) << "the lost board drops";
}

TEST_F(HeadlessGameLayerTest, ALostLevelEarnsNoStarsWhateverItsScore) {
  // Thresholds of 0 are met by any score, yet a loss earns nothing.
  GamePlayConfig::attack.enable = true;
  auto& layer = Start({"1 2 1 2 1 2 1 2 1 2 1"}, {"shots 1", "colors 1 2", "weights 0 0 0", "stars 0 0 0"});
  PlayToTheEnd();
  ASSERT_TRUE(layer.Turn().Ended());
  EXPECT_FALSE(layer.Turn().GetOutcome().won);
  EXPECT_EQ(layer.Turn().GetOutcome().stars, 0);
}

TEST_F(HeadlessGameLayerTest, ALevelTheAutoAttackCannotShootAtEndsUnwon) {
  // Only grey balls: the blue shots have no neighbour worth landing beside.
  GamePlayConfig::attack.enable = true;
  auto& layer = Start({"7 7 7 7"}, {"shots 9", "colors 1"});
  PlayToTheEnd(10);
  ASSERT_TRUE(layer.Turn().Ended());
  EXPECT_FALSE(layer.Turn().GetOutcome().won);
  EXPECT_EQ(layer.Turn().GetOutcome().shots, 0);
}

TEST_F(HeadlessGameLayerTest, PiecesAreSceneNodesLookedUpByTheirCellsTag) {
  auto& layer = Start({"1 2+eIce", " 3"}, {"colors 1 2 3"});
  qb::IBubble* ice = layer.GetBubble(0, 1);
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->GetTypeId(), BallType::ePurple);
  ASSERT_NE(ice->GetCover(qb::Property::eIce), nullptr);
  EXPECT_EQ(layer.TileNodeOf(ice->Node()), static_cast<qb::ITileNode*>(ice));
  EXPECT_EQ(layer.GetBubble(0, 2), nullptr);
  // A death reports both stages at once, pays by cause and leaves cell lookups.
  std::vector<int> stages;
  layer.DieBubble({1, 0}, qb::ITileNode::Argument().Set(qb::BallDeleteType::eByMatching).Set([&](int stage) { stages.push_back(stage); }));
  EXPECT_EQ(stages, (std::vector<int>{1, 0}));
  EXPECT_EQ(layer.Turn().Score(), BubbleScore::BreakBall);
  EXPECT_EQ(layer.GetBubble(1, 0), nullptr);
}

TEST_F(HeadlessGameLayerTest, TheLauncherFollowsThePresetBallsThenTheColoursInView) {
  auto& layer = Start({"1 1 1 2 2 2"}, {"colors 1 2", "magazine 6 ePropBomb"});
  auto& battery = layer.Battery();
  ASSERT_EQ(battery.Bullets().size(), 2u);
  EXPECT_EQ(battery.GetMainBall()->GetTypeId(), BallType::eRed);
  EXPECT_EQ(battery.GetSecondBall()->GetTypeId(), BallType::ePropBomb);
  // A swap turns the loaded ball to the end.
  battery.Swap(true);
  EXPECT_EQ(battery.GetMainBall()->GetTypeId(), BallType::ePropBomb);
  // With the preset balls spent the reload adds a colour of the board to keep two colour balls.
  battery.RemoveShootBall();
  layer.Turn().CheckGameState();
  ASSERT_EQ(battery.Bullets().size(), 2u);
  EXPECT_EQ(battery.GetMainBall()->GetTypeId(), BallType::eRed);
  BallType next = battery.GetSecondBall()->GetTypeId();
  EXPECT_TRUE(next == BallType::eDarkBlue || next == BallType::ePurple);
}

TEST_F(HeadlessGameLayerTest, MirrorsTakeTheColourOfTheLoadedBall) {
  auto& layer = Start({"1 1 eMirror 1"}, {"colors 1", "magazine 5"});
  EXPECT_EQ(Tile(0, 2).TypeId(), BallType::eMirrorGreen);
  EXPECT_EQ(layer.GetBubble(0, 2)->GetTypeId(), BallType::eMirrorGreen);
}

TEST_F(HeadlessGameLayerTest, TheSettleStepPlaysThePopsThenDropsWhatNothingHolds) {
  // Given a red ball that hangs from two blues only, when a blue lands beside the blues and the
  // settle step runs frame by frame, then the blues pop, the red falls and each pays its score,
  // and the bottom line follows the board up.
  auto& layer = Start({"1 1 . 2", " 3"}, {"colors 1 2 3"});
  ASSERT_EQ(layer.Board().mapRows, 2);
  ASSERT_TRUE(qb::ShotLanding::Land(layer.Board(), {0, 2}, BallType::eDarkBlue, {}));
  layer.Turn().SetNeedCheckFalling();
  int frames = 0;
  while (layer.Board().needCheckFalling && frames < 600) {
    engine_->Step();
    layer.Turn().FallingMatchUpdate(engine::Time::deltaTime());
    ++frames;
  }
  EXPECT_FALSE(layer.Board().needCheckFalling) << "the board settled";
  EXPECT_FALSE(Tile(1, 0).IsUsed());
  EXPECT_EQ(layer.GetBubble(1, 0), nullptr);
  EXPECT_EQ(layer.Turn().Score(), 3 * BubbleScore::BreakBall + BubbleScore::DropBall);
  EXPECT_EQ(layer.Board().shootingDataInLoop.dropCount, 1);
  EXPECT_EQ(layer.Board().mapRows, 0) << "only the ceiling row is left";
}
