// A shot's flight over the play layer: its timed moves, the wall clicks, the hide before the
// landing point, the wobble of the landing's neighbours, and whole shots fired on a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlaySoundFixture.h"
#include "board/fakes/BoardText.h"
#include "board/model/LevelModel.h"
#include "board/turn/BoardContext.h"
#include "play/flight/ShotFlight.h"
#include "play/input/AimInput.h"
#include "play/launcher/Battery.h"

namespace qb::testing {
namespace {

using engine::Vec2;

class ShotFlightTest : public PlaySoundTest {
 protected:
  void SetUp() override {
    PlaySoundTest::SetUp();
    WriteSounds({ShotFlight::kWallSound});
  }
  int Clicks() const { return Heard(ShotFlight::kWallSound); }
  static float Total(const VoActionList& moves) {
    float total = 0;
    for (const auto& move : moves) total += move->Duration();
    return total;
  }
  // The angle whose aim lands on `cell`; 0 when none does.
  static float AngleTo(IGameLayer& view, const IntCoord& cell, float from = 20, float to = 160) {
    for (float a = from; a < to; a += 0.25f) {
      const IAimLine::AimLineData& aim = view.aimLine()->GetAimLineData(a, false);
      if (!aim.path.empty() && view.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back()) == cell) return a;
    }
    return 0;
  }
};

TEST_F(ShotFlightTest, EachSegmentTakesItsLengthOverTheSpeed) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    bool isFlame;
    float seconds;
  };
  const Case cases[] = {
      {"straight", {{0, 5}}, false, 5.0f / 25},
      {"one bounce", {{3, 4}, {0, 8}}, false, 10.0f / 25},
      {"fire ball", {{3, 4}, {0, 8}}, true, 10.0f / 30},
  };
  for (const Case& c : cases) {
    VoActionList moves = ShotFlight::CreateShootMoveActions({0, 0}, c.path, true, c.isFlame);
    ASSERT_EQ(moves.size(), c.path.size()) << c.name;
    EXPECT_NEAR(Total(moves), c.seconds, 1e-4) << c.name;
  }
  // A landing cell replaces the last point: the flight ends on its centre.
  Vec2 centre{0, 4};
  EXPECT_NEAR(Total(ShotFlight::CreateShootMoveActions({0, 0}, &centre, {{0, 5}}, true, false)), 4.0f / 25, 1e-4);
}

TEST_F(ShotFlightTest, WallsClickOncePerBounceAndTheBallHidesJustBeforeItsEnd) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    int clicks;
  };
  const Case cases[] = {{"straight", {{0, 6}}, 0}, {"two bounces", {{3, 2}, {-3, 4}, {0, 6}}, 2}};
  for (const Case& c : cases) {
    silent_->ClearRecord();
    CCNode* ball = MakeNode("ball");
    ball->RunActions(ShotFlight::CreateShootMoveActions({0, 0}, c.path, true, false));
    Seconds(0.05f);
    EXPECT_TRUE(ball->IsVisible()) << c.name << ": still flying";
    Seconds(Total(ShotFlight::CreateShootMoveActions({0, 0}, c.path, true, false)) + 0.05f);
    EXPECT_EQ(Clicks(), c.clicks) << c.name;
    EXPECT_FALSE(ball->IsVisible()) << c.name << ": the board's copy takes its place";
    EXPECT_NEAR(ball->localPosition().x, c.path.back().x, 1e-4) << c.name;
    EXPECT_NEAR(ball->localPosition().y, c.path.back().y, 1e-4) << c.name;
  }
  // A last segment shorter than one frame's hide hides the ball at once.
  CCNode* close = MakeNode("close");
  close->RunActions(ShotFlight::CreateShootMoveActions({0, 0}, {{0, 0.2f}}, true, false));
  Frame(2);  // the start of the run, then its first step
  EXPECT_FALSE(close->IsVisible());
}

TEST_F(ShotFlightTest, TheWobbleFadesWithDistanceToNothingFromSixStepsOn) {
  const float expected[] = {3, 2, 1, 0.5f, 0.3f, 0.1f, 0, 0, 0, 0, 0};
  for (int d = 0; d <= 10; ++d) EXPECT_FLOAT_EQ(ShotFlight::ImpactAmplitude(d), expected[d]) << d;
  EXPECT_FLOAT_EQ(ShotFlight::ImpactAmplitude(-1), 0);
}

TEST_F(ShotFlightTest, AShotFliesAsABallOfItsOwnToTheLandingCellAndItsNeighboursWobbleBack) {
  // Given a red and a blue ball under the ceiling, when a shot flies below them,
  // then a flying ball leaves the launcher, reaches the landing cell's centre, is replaced there
  // by the board's ball, and the red neighbour moves away and comes back to its cell.
  GameLayer* layer = GameLayer::Create();
  layer->InitWith(BoardText::Meta({"6 1"}, {"shots 5", "colors 1", "weights 0 0 0"}), LevelType::eNormal, 1);
  IGameLayer& view = *layer;
  Seconds(2.5f);  // the slide-in
  IntCoord landing(1, 0);
  float angle = AngleTo(view, landing);
  ASSERT_NE(angle, 0);
  BallType shot = view.battery()->GetMainBall()->GetTypeId();
  layer->Turn().OnTouchBegan(angle);
  layer->Turn().OnTouchEnded(angle);
  Frame(4);  // the shooting state begins, the flight starts and takes its first steps
  Bubble* flying = layer->FlyingBall();
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->GetTypeId(), shot);
  Vec2 start = GameLayer::DefaultLauncherPosition();
  EXPECT_GT(flying->worldPosition().y, start.y) << "it has left the launcher";
  Bubble* red = layer->GetBubble(0, 0);
  ASSERT_NE(red, nullptr);
  Vec2 redHome = red->localPosition();
  bool redMoved = false;
  for (int frames = 0; frames < 120 && layer->GetBubble(landing) == nullptr; ++frames) Frame();
  ASSERT_NE(layer->GetBubble(landing), nullptr) << "the board's ball is on the landing cell";
  EXPECT_EQ(layer->GetBubble(landing)->GetTypeId(), shot);
  for (int frames = 0; frames < 20; ++frames) {
    Frame();
    redMoved = redMoved || Vec2::Distance(red->localPosition(), redHome) > 1e-3f;
  }
  EXPECT_TRUE(redMoved) << "the neighbour wobbles";
  EXPECT_LT(Vec2::Distance(red->localPosition(), redHome), 1e-4f) << "and comes back";
  EXPECT_EQ(layer->FlyingBall(), nullptr) << "the flying ball is gone";
}

TEST_F(ShotFlightTest, AFireBallBurnsUpToAnOpenBlackHoleAndIsDrawnIn) {
  // Given a column of balls above the launcher with an open black hole hanging in the middle, when a
  // fire ball is shot straight up, then it burns the ball below the hole, is drawn into the
  // hole with its sound, and the ball behind the hole stays; the turn goes on.
  WriteSounds({GameLayer::kBlackHoleSound});
  const std::string odd = " . . . . . . . . . .";
  GameLayer* layer = GameLayer::Create();
  layer->InitWith(BoardText::Meta({". . . . . 1", " . . . . 1 1", ". . . . . eBlackHole", odd, ". . . . . 2"}, {"shots 5", "colors 1 2"}),
                  LevelType::eNormal, 1);
  Seconds(2.5f);
  layer->GetBoosters().SetSpecBall(BallType::ePropFlame, nullptr);
  Seconds(0.5f);
  int shots = layer->GetRemainingbubble();
  layer->Turn().OnTouchBegan(90);
  layer->Turn().OnTouchEnded(90);
  Frame(3);
  Bubble* flying = layer->FlyingBall();
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->GetTypeId(), BallType::ePropFlame);
  Seconds(1.5f);
  LevelModel& model = layer->Board()->levelModel();
  EXPECT_FALSE(model.Tile(4, 5).IsUsed()) << "burnt on the way";
  EXPECT_TRUE(model.Tile(2, 5).IsBall(BallType::eBlackHole));
  EXPECT_TRUE(model.Tile(1, 5).IsUsed() && model.Tile(0, 5).IsUsed()) << "behind the hole";
  EXPECT_EQ(Heard(GameLayer::kBlackHoleSound), 1);
  EXPECT_EQ(layer->GetRemainingbubble(), shots - 1);
  Seconds(2);
  EXPECT_EQ(layer->Board()->gameState, GameStateEnum::eWaiting) << "the next turn";
  EXPECT_TRUE(layer->TouchEnabled());
}

TEST_F(ShotFlightTest, AShotBreaksTheTransparentBallItsAimLookedThrough) {
  // Given a transparent ball right above the launcher in front of a blue one, when the player
  // aims through it and releases, then the flight breaks it on its way and lands beneath the
  // blue ball.
  const std::string odd = " . . . . . . . . . .";
  GameLayer* layer = GameLayer::Create();
  layer->InitWith(BoardText::Meta({". . . . . 1", odd, ". . . . . eTransparent"}, {"shots 5", "colors 1", "weights 0 0 0"}),
                  LevelType::eNormal, 1);
  Seconds(2.5f);
  engine::Vec2 up = layer->GetBattery()->worldPosition() + engine::Vec2{0, 6};
  ASSERT_TRUE(layer->Input().OnTouchBegan(up));
  EXPECT_TRUE(layer->Input().Preview().lenses().contains(IntCoord(2, 5)));
  layer->Input().OnTouchEnded(up);
  EXPECT_TRUE(layer->Input().Preview().lenses().contains(IntCoord(2, 5))) << "kept for the flight";
  Seconds(1.5f);
  LevelModel& model = layer->Board()->levelModel();
  EXPECT_FALSE(model.Tile(2, 5).IsBall(BallType::eTransparent)) << "broken by the flight";
  EXPECT_TRUE(model.Tile(1, 4).IsUsed() || model.Tile(1, 5).IsUsed()) << "the shot rests under the blue ball";
}

}  // namespace
}  // namespace qb::testing
