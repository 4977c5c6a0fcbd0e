// The play layer driving the shared turn over the play scene's own pieces, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "PlaySoundFixture.h"
#include "board/fakes/BoardText.h"
#include "board/rules/BubbleScore.h"
#include "board/rules/GamePlayConfig.h"
#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "play/Display.h"
#include "play/GameLayer.h"
#include "play/launcher/Roulette.h"
#include "play/piece/Bubble.h"
#include "play/standin/HeadlessGameLayer.h"
#include "play/turn/BoardScroll.h"

namespace qb::testing {
namespace {

using engine::Vec2;

class GameLayerTurnTest : public PlaySoundTest {
 protected:
  void TearDown() override {
    GamePlayConfig::attack = {};
    PlaySoundTest::TearDown();
  }
  // Frames until the turn has ended, at most `limit`.
  void PlayToTheEnd(const TurnFlow& turn, int limit = 60 * 60) {
    for (int frames = 0; !turn.Ended() && frames < limit; ++frames) Frame();
  }
  GameLayer& Start(std::initializer_list<std::string_view> rows, std::initializer_list<std::string_view> fields) {
    GameLayer* layer = GameLayer::Create();
    layer->InitWith(BoardText::Meta(rows, fields), LevelType::eNormal, 1);
    return *layer;
  }
};

TEST_F(GameLayerTurnTest, TheSceneAndTheHeadlessViewEndALevelAlike) {
  struct Case {
    const char* name;
    std::vector<std::string_view> rows, fields;
    TurnFlow::Outcome outcome;
  };
  // A win pays its pops raised to the first threshold and one firework per shot left; a loss
  // pays nothing for its drop.
  const Case cases[] = {
      {"win", {"1 1"}, {"shots 5", "colors 1", "weights 0 0 0", "stars 500 1000 2000"}, {true, 500 + 4 * BubbleScore::RestBall, 2, 1}},
      {"loss", {"1 2 1 2 1 2 1 2 1 2 1"}, {"shots 1", "colors 1 2", "weights 0 0 0", "stars 100 200 300"}, {false, 0, 0, 1}},
  };
  GamePlayConfig::attack.enable = true;
  for (const Case& c : cases) {
    LevelMeta meta = BoardText::Meta(c.rows, c.fields);
    GameLayer* scene = GameLayer::Create();
    scene->InitWith(meta, LevelType::eNormal, 1);
    HeadlessGameLayer* headless = HeadlessGameLayer::Create();
    headless->InitWith(meta, LevelType::eNormal, 1);
    PlayToTheEnd(scene->Turn());
    PlayToTheEnd(headless->Turn());
    for (const TurnFlow* turn : {&scene->Turn(), &headless->Turn()}) {
      ASSERT_TRUE(turn->Ended()) << c.name;
      EXPECT_EQ(turn->GetOutcome().won, c.outcome.won) << c.name;
      EXPECT_EQ(turn->GetOutcome().score, c.outcome.score) << c.name;
      EXPECT_EQ(turn->GetOutcome().stars, c.outcome.stars) << c.name;
      EXPECT_EQ(turn->GetOutcome().shots, c.outcome.shots) << c.name;
    }
    EXPECT_EQ(scene->Score(), c.outcome.score) << c.name << ": the pieces pay the layer's turn";
    EXPECT_EQ(scene->Board()->remainingbubble, 0) << c.name;
    engine::Destroy(scene->gameObject());
    engine::Destroy(headless->gameObject());
    Frame();
  }
}

TEST_F(GameLayerTurnTest, ALevelOutOfShotsWaitsForTheContinueOrTheGiveUp) {
  // Given a level lost on its only shot with a continue offered, the level waits; a continue
  // takes the next shot, and giving up drops the board, ends the level unwon and calls back.
  GamePlayConfig::attack.enable = true;
  GameLayer& layer = Start({"1 2 1 2 1 2 1 2 1 2 1"}, {"shots 1", "colors 1 2", "weights 0 0 0", "stars 100 200 300"});
  int offers = 0;
  layer.Turn().onOutOfShots = [&offers] { ++offers; };
  for (int frames = 0; offers == 0 && frames < 60 * 20; ++frames) Frame();
  ASSERT_EQ(offers, 1);
  Seconds(2);
  EXPECT_FALSE(layer.Turn().Ended()) << "the offer holds the level";
  layer.SetRemainingbubble(1);
  layer.Turn().PlayOn();
  for (int frames = 0; offers == 1 && frames < 60 * 20; ++frames) Frame();
  ASSERT_EQ(offers, 2) << "the continued shot ran out too";
  EXPECT_EQ(layer.Turn().ShotsFired(), 2);
  bool dropped = false;
  int calls = 0;
  layer.Turn().GiveUp([&layer, &dropped, &calls] {
    dropped = layer.Turn().Ended();
    ++calls;
  });
  layer.Turn().GiveUp([&calls] { ++calls; });
  Seconds(1);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(calls, 1) << "one loss";
  EXPECT_FALSE(layer.Turn().GetOutcome().won);
  EXPECT_EQ(layer.Board()->levelModel().Tile(0, 0).IsUsed(), false) << "the board dropped";
}

TEST_F(GameLayerTurnTest, AWonLevelReportsItsScoreAndTheShotsLeftAtTheWin) {
  GamePlayConfig::attack.enable = true;
  GameLayer& layer = Start({"1 1"}, {"shots 5", "colors 1", "weights 0 0 0", "stars 500 1000 2000"});
  std::pair<int32_t, int32_t> won{-1, -1};
  layer.Turn().onWon = [&won](int32_t score, int32_t shotsLeft) { won = {score, shotsLeft}; };
  PlayToTheEnd(layer.Turn());
  EXPECT_EQ(won, std::make_pair(500 + 4 * BubbleScore::RestBall, 4)) << "the fireworks took the shots; the count is the win's";
  // The same layer replayed scores from nothing and reports its win again.
  won = {-1, -1};
  layer.Clear();
  layer.InitWith(BoardText::Meta({"1 1"}, {"shots 5", "colors 1", "weights 0 0 0", "stars 500 1000 2000"}), LevelType::eNormal, 1);
  EXPECT_FALSE(layer.Turn().Ended());
  EXPECT_EQ(layer.Turn().Score(), 0);
  PlayToTheEnd(layer.Turn());
  EXPECT_EQ(won, std::make_pair(500 + 4 * BubbleScore::RestBall, 4));
}

TEST_F(GameLayerTurnTest, ALevelStartsWithTheScenesPiecesOnItsCellsAndTwoBallsLoaded) {
  GameLayer& layer = Start({"1 2+eIce 6+eLaser", " 3"}, {"colors 1 2 3"});
  IGameLayer& view = layer;
  ASSERT_NE(layer.Board(), nullptr);
  EXPECT_EQ(&layer.Turn().Board(), layer.Board());
  Bubble* ice = layer.GetBubble(0, 1);
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->GetTypeId(), BallType::ePurple);
  EXPECT_NE(ice->GetCover(Property::eIce), nullptr);
  EXPECT_EQ(view.TileNodeOf(ice->Node()), static_cast<ITileNode*>(ice));
  EXPECT_EQ(ice->localPosition(), layer.ConvertToLocalPosition(0, 1));
  EXPECT_EQ(layer.GetBubble(1, 0)->GetTypeId(), BallType::eLightBlue);
  EXPECT_EQ(layer.GetBubble(0, 3), nullptr);
  // The laser cover is recorded and lit in its ball's colour.
  ASSERT_EQ(layer.Board()->laserMap.count(IntCoord(0, 2)), 1u);
  EXPECT_EQ(layer.Board()->laserMap[IntCoord(0, 2)], layer.GetCover(0, 2, Property::eLaser));
  // Both launcher balls are the board's colours: the loaded one at the launcher's place, the
  // next one on the wheel's right spoke, a radius right of and below it.
  ASSERT_NE(view.battery()->GetMainBall(), nullptr);
  ASSERT_NE(view.battery()->GetSecondBall(), nullptr);
  float radius = layer.GetBattery()->roulette()->radius;
  engine::Vec2 launcher = GameLayer::DefaultLauncherPosition();
  const std::pair<IBubble*, engine::Vec2> balls[] = {{view.battery()->GetMainBall(), launcher},
                                                     {view.battery()->GetSecondBall(), launcher + engine::Vec2{radius, -radius}}};
  for (auto [ball, place] : balls) {
    BallType type = ball->GetTypeId();
    EXPECT_TRUE(type == BallType::eDarkBlue || type == BallType::ePurple || type == BallType::eLightBlue) << ToInt(type);
    EXPECT_NEAR(ball->Node()->worldPosition().x, place.x, 1e-5f);
    EXPECT_NEAR(ball->Node()->worldPosition().y, place.y, 1e-5f);
  }
  // The aim line traces this layer's board: a straight shot up the middle meets a ball.
  const IAimLine::AimLineData& aim = view.aimLine()->GetAimLineData(90, false);
  EXPECT_FALSE(aim.path.empty());
}

TEST_F(GameLayerTurnTest, InputIsOnOnlyWhileNoTagHoldsALock) {
  GameLayer& layer = Start({"1 1"}, {"colors 1"});
  layer.SetTouchEnabled(true, GameLayer::kEnterLock);  // as the slide-in's end does
  ASSERT_TRUE(layer.TouchEnabled());
  layer.SetTouchEnabled(false, "A");
  layer.SetTouchEnabled(false, "A");
  layer.SetTouchEnabled(true, "A");
  EXPECT_FALSE(layer.TouchEnabled()) << "one of two locks of A is still held";
  layer.SetTouchEnabled(true, "A");
  EXPECT_TRUE(layer.TouchEnabled());
  layer.SetTouchEnabled(false, "onShoot");
  layer.SetTouchEnabled(true, "");
  EXPECT_FALSE(layer.TouchEnabled()) << "releasing a tag that holds nothing changes nothing";
}

TEST_F(GameLayerTurnTest, AShotAimedBesideTwoBluesWinsTheLevel) {
  // Given two blue balls under the ceiling and a blue shot aimed beside them, when the shot is
  // released and the frames run, then the three blues pop and the level is won with that shot.
  GameLayer& layer = Start({"1 1"}, {"shots 5", "colors 1", "weights 0 0 0", "stars 500 1000 2000"});
  IGameLayer& view = layer;
  float angle = 0;
  for (float a = 20; a < 160 && angle == 0; a += 0.5f) {
    const IAimLine::AimLineData& aim = view.aimLine()->GetAimLineData(a, false);
    if (!aim.path.empty() && view.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back()) == IntCoord(0, 2)) angle = a;
  }
  ASSERT_NE(angle, 0) << "some angle lands beside the blues";
  layer.Turn().OnTouchBegan(angle);
  layer.Turn().OnTouchEnded(angle);
  PlayToTheEnd(layer.Turn());
  ASSERT_TRUE(layer.Turn().Ended());
  EXPECT_TRUE(layer.Turn().GetOutcome().won);
  EXPECT_EQ(layer.Turn().GetOutcome().shots, 1);
  EXPECT_EQ(layer.Score(), 500 + 4 * BubbleScore::RestBall);
  EXPECT_EQ(layer.GetBubble(0, 0), nullptr);
  EXPECT_EQ(layer.GetBubble(0, 1), nullptr);
}

TEST_F(GameLayerTurnTest, TheSlideInTakesItsDistanceOverTwelveWithinOneAndTwoSeconds) {
  struct Case {
    int rows, freeSpaceLine;
    float visibleHalfHeight, distance, seconds;
  };
  for (const Case& c : {Case{5, 11, 6.4f, 15.954f, 1.3295f}, Case{30, 11, 6.4f, 30.004f, 2}, Case{0, 10, 5, 11.182f, 1}}) {
    float distance = GameLayer::SlideInDistance(c.rows, c.freeSpaceLine, c.visibleHalfHeight);
    EXPECT_NEAR(distance, c.distance, 1e-3) << c.rows;
    EXPECT_NEAR(GameLayer::SlideInDuration(distance), c.seconds, 1e-4) << c.rows;
  }
}

TEST_F(GameLayerTurnTest, TheBoardRisesOvershootsHalfARowSettlesAndThenInputIsReleased) {
  GameLayer& layer = Start({"1 2 3", " 3 2", "1 2 3", " 3 2", "1 2 3"}, {"colors 1 2 3"});
  const float rest = BoardGeometry::Settled(*layer.Board(), {}).layerOrigin.y;
  const float distance = GameLayer::SlideInDistance(5, layer.Board()->FREE_SPACE_LINE, Display::visible_half_height());
  const float seconds = GameLayer::SlideInDuration(distance) + GameLayer::kSettleTime;
  auto height = [&] { return layer.bubbleLayer()->localPosition().y; };
  EXPECT_NEAR(height(), rest - distance, 1e-4);
  EXPECT_FALSE(layer.TouchEnabled());
  float highest = height();
  int frames = 0;
  for (; frames < 60 * 3 && !layer.TouchEnabled(); ++frames) {
    Frame();
    highest = std::max(highest, height());
  }
  EXPECT_TRUE(layer.TouchEnabled()) << "ready at the arrival";
  Frame(10);
  EXPECT_NEAR(frames / 60.0f, seconds - GameLayer::kSettleTime, 2.0f / 60);
  // The peak lies between two frames: the settle may already have begun in the frame that saw it.
  const float settlePerFrame = BoardGeometry::B_HEIGHT / 2 / (GameLayer::kSettleTime * 60);
  EXPECT_LE(highest, rest + BoardGeometry::B_HEIGHT / 2 + 1e-4);
  EXPECT_GE(highest, rest + BoardGeometry::B_HEIGHT / 2 - settlePerFrame);
  EXPECT_NEAR(height(), rest, 1e-4);
}

TEST_F(GameLayerTurnTest, IdleIceAndMirrorsOnScreenShineWithOneDrawEachOfAtMost25) {
  // Ice on every cell of row 0 and mirrors in row 1: 21 candidates, one draw each.
  GameLayer& layer = Start({"1+eIce 1+eIce 1+eIce 1+eIce 1+eIce 1+eIce 1+eIce 1+eIce 1+eIce 1+eIce 1+eIce",
                            " eMirror eMirror eMirror eMirror eMirror eMirror eMirror eMirror eMirror eMirror"},
                           {"colors 1"});
  engine::Random::InitState(5);
  int expected = 0;
  for (int i = 0; i < 21; ++i) expected += engine::Random::Range(0, 100) <= GameLayer::SHINE_PROBABILITY ? 1 : 0;
  engine::Random::InitState(5);
  EXPECT_EQ(layer.Shine(), expected);
  EXPECT_GT(expected, 0);

  // Ice in the two highest rows of a tall board lies above the screen and never shines.
  std::vector<std::string_view> rows;
  for (int r = 0; r < 30; ++r) rows.push_back(r == 0 ? "1+eIce 1+eIce 1+eIce 1+eIce 1+eIce" : r == 1 ? " 1+eIce 1+eIce 1+eIce 1+eIce 1+eIce" : (r % 2 ? " 2 2 2 2 2 2 2 2 2 2" : "2 2 2 2 2 2 2 2 2 2 2"));
  GameLayer* tall = GameLayer::Create();
  tall->InitWith(BoardText::Meta(std::span<const std::string_view>(rows), std::vector<std::string_view>{"colors 1 2"}), LevelType::eNormal, 1);
  ASSERT_GT(tall->GetTopRow(), 1);
  EXPECT_EQ(tall->Shine(), 0);
}

TEST_F(GameLayerTurnTest, AWholeTurnFliesLandsPopsDropsTheCutOffBallScrollsAndWaitsAgain) {
  // Given three blues to be under the ceiling with a green hanging from two of them, when a
  // preset blue shot lands beside them, then it flies as its own ball, the three pop, the green
  // falls on the drop layer paying its 20, the board layer scrolls for its new bottom line
  // holding input, and the turn waits for the next shot with one shot fewer.
  GameLayer& layer = Start({"1 1 . . . . . . . 6 6", " 5"}, {"shots 5", "magazine 1 6", "colors 1 5 6", "stars 10 20 30"});
  IGameLayer& view = layer;
  Seconds(2.5f);  // the slide-in
  ASSERT_TRUE(layer.TouchEnabled());
  float angle = 0;
  for (float a = 20; a < 160 && angle == 0; a += 0.25f) {
    const IAimLine::AimLineData& aim = view.aimLine()->GetAimLineData(a, false);
    if (!aim.path.empty() && view.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back()) == IntCoord(0, 2)) angle = a;
  }
  ASSERT_NE(angle, 0);
  engine::Handle<Bubble> green(layer.GetBubble(1, 0));
  ASSERT_TRUE(green.Get());
  layer.Turn().OnTouchBegan(angle);
  layer.Turn().OnTouchEnded(angle);
  Frame(4);
  ASSERT_NE(layer.FlyingBall(), nullptr);
  EXPECT_EQ(layer.FlyingBall()->GetTypeId(), BallType::eDarkBlue);
  EXPECT_FALSE(layer.TouchEnabled());
  bool fell = false;
  bool heldWhileScrolling = false;
  for (int frames = 0; frames < 120 && !fell; ++frames) {
    Frame();
    Bubble* node = green.Get();
    fell = node && node->GetParent() == static_cast<CCNode*>(&layer) && node->GetSortingLayerName() == GameSortingLayers::DropLayer;
  }
  EXPECT_TRUE(fell) << "the cut-off green falls";
  EXPECT_EQ(layer.FlyingBall(), nullptr);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(layer.GetBubble(0, c), nullptr) << c;
  EXPECT_EQ(layer.GetBubble(1, 0), nullptr);
  EXPECT_EQ(layer.Board()->mapRows, 0) << "the bottom line moved up: only row 0 holds balls";
  heldWhileScrolling = !layer.TouchEnabled();
  Seconds(BoardScroll::kDelay + 1);
  EXPECT_TRUE(heldWhileScrolling);
  EXPECT_TRUE(layer.TouchEnabled()) << "the next shot may go";
  EXPECT_EQ(layer.Board()->gameState, GameStateEnum::eWaiting);
  EXPECT_EQ(layer.Board()->remainingbubble, 4);
  EXPECT_EQ(layer.Board()->combo, 1);
  EXPECT_FALSE(layer.Turn().Ended());
  Seconds(2.5f);
  EXPECT_EQ(green.Get(), nullptr) << "the fallen green has faded away";
}

TEST_F(GameLayerTurnTest, TheWinsFireworksRiseFromTheLauncherOneEvery70Milliseconds) {
  // Given a level won with 3 shots left, when the show starts, then a ball rises from the
  // launcher every 0.07 s, about 6 units up and growing from 0.8 to full size, each taking a shot.
  GamePlayConfig::attack.enable = true;
  GameLayer& layer = Start({"1 1"}, {"shots 4", "colors 1", "weights 0 0 0", "stars 500 1000 2000"});
  auto fireworks = [&layer] {
    std::vector<Bubble*> balls;
    for (int i = 0; i < layer.transform()->childCount(); ++i)
      if (auto* ball = layer.transform()->GetChild(i)->gameObject()->GetComponent<Bubble>();
          ball && ball->GetSortingLayerName() == GameSortingLayers::ShootBubbleLayer && ball != layer.FlyingBall())
        balls.push_back(ball);
    return balls;
  };
  int frames = 0;
  for (; frames < 60 * 20 && fireworks().empty(); ++frames) Frame();
  ASSERT_EQ(fireworks().size(), 1u) << "the first firework";
  Vec2 launcher = GameLayer::DefaultLauncherPosition();
  EXPECT_LT(Vec2::Distance(fireworks()[0]->worldPosition(), launcher), 0.2f);
  EXPECT_NEAR(fireworks()[0]->GetScale(), 0.8f, 0.05f);
  EXPECT_EQ(layer.Board()->remainingbubble, 2);
  Seconds(0.07f);
  EXPECT_EQ(fireworks().size(), 2u);
  Seconds(0.3f);
  Bubble* first = fireworks()[0];
  EXPECT_GT(first->worldPosition().y - launcher.y, 4.5f);
  EXPECT_LT(std::fabs(first->worldPosition().x - launcher.x), 2.1f);
  EXPECT_EQ(layer.Board()->remainingbubble, 0);
  PlayToTheEnd(layer.Turn());
  EXPECT_TRUE(layer.Turn().GetOutcome().won);
}

TEST_F(GameLayerTurnTest, ALostLevelRumblesThenDropsItsBoardWithoutPayingForIt) {
  WriteSounds({GameLayer::kEarthquakeSound});
  GamePlayConfig::attack.enable = true;
  GameLayer& layer = Start({"1 2 1 2 1 2 1 2 1 2 1"}, {"shots 1", "colors 1 2", "weights 0 0 0", "stars 100 200 300"});
  engine::Handle<Bubble> corner(layer.GetBubble(0, 0));
  int heard = 0;
  int frames = 0;
  for (; frames < 60 * 20 && heard == 0; ++frames) {
    Frame();
    heard = Heard(GameLayer::kEarthquakeSound);
  }
  ASSERT_EQ(heard, 1) << "the loss rumbles";
  int score = layer.Score();
  ASSERT_TRUE(corner.Get());
  EXPECT_EQ(corner->GetParent(), layer.bubbleLayer().Get()) << "the board waits for the pause";
  Seconds(ITurnView::kFailPause + 0.05f);
  ASSERT_TRUE(corner.Get());
  EXPECT_EQ(corner->GetSortingLayerName(), GameSortingLayers::DropLayer) << "then drops";
  PlayToTheEnd(layer.Turn());
  EXPECT_FALSE(layer.Turn().GetOutcome().won);
  Seconds(3);
  EXPECT_EQ(layer.Score(), score) << "a lost level's drop pays nothing";
  EXPECT_EQ(Heard(GameLayer::kEarthquakeSound), 1);
}

}  // namespace
}  // namespace qb::testing
