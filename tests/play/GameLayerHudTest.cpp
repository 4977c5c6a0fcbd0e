// The play layer with the in-level HUD set: where it places the board, the launcher and the
// falls, and when it tells the HUD what (its numbers, its banner and booster bar, its buttons'
// locks, the booster shots, the free bomb's drops, the win's skip) and auto play's next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySoundFixture.h"
#include "RecordingHud.h"
#include "board/fakes/BoardText.h"
#include "board/rules/BubbleScore.h"
#include "board/rules/GamePlayConfig.h"
#include "board/turn/BoardContext.h"
#include "corelib/CorelibComponents.h"
#include "engine/core/GameObject.h"
#include "play/GameLayer.h"
#include "play/hud/LayerHudLevel.h"
#include "play/launcher/Battery.h"
#include "play/piece/Bubble.h"
#include "services/data/GameData.h"

namespace qb::testing {
namespace {

using engine::Vec2;

// Builds the play layer directly on small boards written as text, without the level controller,
// and reads back what the layer told a recording HUD.
class GameLayerHudTest : public PlaySoundTest {
 protected:
  void SetUp() override {
    PlaySoundTest::SetUp();
    RegisterCorelibComponents();  // the tutorials' layer
  }
  // Auto play's settings and the current level are static, and tests below change both, so they
  // are put back to their defaults.
  void TearDown() override {
    GamePlayConfig::attack = {};
    GameData::currentLevelId = 1;
    PlaySoundTest::TearDown();
  }
  // The level on a new layer with the HUD set first, as the level controller does.
  GameLayer& Start(std::initializer_list<std::string_view> rows, std::initializer_list<std::string_view> fields) {
    GameLayer* layer = GameLayer::Create();
    // InitWith already reports the shots, the score and the banner, so a HUD set after it would
    // miss the start of the level.
    layer->SetGameHud(&hud_);
    layer->InitWith(BoardText::Meta(rows, fields), LevelType::eNormal, 1);
    return *layer;
  }
  // An angle whose shot lands on `cell`.
  static float AngleOnto(GameLayer& layer, IntCoord cell) {
    IGameLayer& view = layer;
    // Tries the angles from 20 up to 160 in half steps and returns the first that fits. A result
    // of 0 means none was found and cannot be mistaken for an angle, as the scan starts at 20.
    for (float a = 20; a < 160; a += 0.5f) {
      const IAimLine::AimLineData& aim = view.aimLine()->GetAimLineData(a, false);
      // The path is tested first because back() on an empty one is undefined.
      if (!aim.path.empty() && view.AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back()) == cell) return a;
    }
    return 0;
  }
  // Press and release at the same angle. The shot itself leaves on the turn's next step, so a test
  // has to run a frame before it looks for the effects.
  static void Fire(GameLayer& layer, float angle) {
    layer.Turn().OnTouchBegan(angle);
    layer.Turn().OnTouchEnded(angle);
  }
  // Stops after 3600 frames even if the turn has not ended, so a stuck level fails the caller's
  // checks and does not hang the run.
  void PlayToTheEnd(const TurnFlow& turn, int limit = 60 * 60) {
    for (int frames = 0; !turn.Ended() && frames < limit; ++frames) Frame();
  }

  // One HUD serves all layers of a test, so what it recorded for one case is still there in the
  // next unless the test clears it.
  RecordingHud hud_;
};

TEST_F(GameLayerHudTest, TheBoardHangsFromTheHudsMarkAndTheLauncherAndTheFallsStandOnItsOthers) {
  // Given marks at two heights, the same board hangs exactly that much lower; the launcher
  // stands on the HUD's launcher mark and balls fall to its fall line.
  struct Case {
    float ballTop;
  };
  std::vector<float> rowZero;
  for (Case c : {Case{4.4f}, Case{3.4f}}) {
    hud_.ballTop = {0, c.ballTop};
    hud_.batteryMark = {0.25f, -4.5f};
    hud_.ballFall = -5.75f;
    GameLayer& layer = Start({"1 2 1 2"}, {"shots 7", "colors 1 2"});
    Seconds(2.5f);  // the slide-in
    // The centre of row 0 lies half of 0.562 below the mark: 4.4 - 0.281 = 4.119 for the first
    // case.
    EXPECT_NEAR(layer.ConvertToLocalPosition(0, 0).y, c.ballTop - 0.562f / 2, 1e-4) << "row 0 half a row under the mark";
    // Kept in world space, so the two boards can be compared although each was measured on its own
    // layer.
    rowZero.push_back(layer.bubbleLayer().Get()->ConvertToWorldSpace(layer.ConvertToLocalPosition(0, 0)).y);
    EXPECT_LT(Vec2::Distance(layer.GetBattery()->worldPosition(), hud_.batteryMark), 1e-4);
    EXPECT_FLOAT_EQ(layer.DownPosY(), -5.75f);
    // The old layer is destroyed, and a frame given for that to happen, before the next case
    // builds one.
    engine::Destroy(layer.gameObject());
    Frame();
  }
  // The marks are 4.4 and 3.4, so the two boards must lie exactly 1 apart.
  EXPECT_NEAR(rowZero[0] - rowZero[1], 1.0f, 1e-3);
}

TEST_F(GameLayerHudTest, TheHudShowsTheShotsTheScoreAndTheTargetsAtTheStartAndAfterEveryShot) {
  GameLayer& layer = Start({"1 1 2 2"}, {"shots 7", "colors 1 2", "weights 0 0 0", "stars 500 1000 2000"});
  EXPECT_EQ(hud_.shots, 7);
  // A single call that sets 0 directly: at the start of a level the bar must not count up from an
  // older value.
  EXPECT_EQ(hud_.Calls("score"), std::vector<std::string>{"score 0 at once"});
  EXPECT_EQ(hud_.targets, 4);
  Seconds(2.5f);
  // Column 4 is the free cell right after the four balls of row 0.
  float angle = AngleOnto(layer, {0, 4});
  ASSERT_NE(angle, 0);
  Fire(layer, angle);
  Seconds(3);
  EXPECT_EQ(hud_.shots, 6);
  EXPECT_EQ(hud_.shownScore, layer.Score()) << "every point counts up on the bar";
  // The expected number is read from the board, since it depends on whether the fired colour made
  // a match.
  EXPECT_EQ(hud_.targets, layer.GetBoosters().AccumulateTargetCount(LevelType::eNormal)) << "counted after the shot";
}

TEST_F(GameLayerHudTest, TheLevelIsReadyOnlyOnceBothTheBannerAndTheSlideInHaveEnded) {
  // Makes the HUD keep the banner open until EndBanner, so the slide-in ends first and the order
  // of the two can be told apart.
  hud_.holdBanner = true;
  GameLayer& layer = Start({"1 2 1 2"}, {"shots 7", "colors 1 2"});
  EXPECT_TRUE(hud_.Called("banner"));
  EXPECT_FALSE(hud_.Called("RunEnterAction"));
  Seconds(2.5f);
  EXPECT_TRUE(hud_.Called("RunEnterAction")) << "the booster bar came in with the launcher";
  EXPECT_FALSE(layer.TouchEnabled()) << "the banner still holds the start";
  EXPECT_FALSE(hud_.touchEnabled);
  hud_.EndBanner();
  EXPECT_TRUE(layer.TouchEnabled());
  EXPECT_TRUE(hud_.touchEnabled);
}

TEST_F(GameLayerHudTest, TheHudsButtonsAreOffFromTheFirstLockUntilTheLastGoes) {
  GameLayer& layer = Start({"1 2 1 2"}, {"shots 7", "colors 1 2"});
  Seconds(2.5f);
  // Starting the level has its own locks and reports; dropping them leaves just the calls made
  // below in the list.
  hud_.calls.clear();
  layer.SetTouchEnabled(false, "A");
  layer.SetTouchEnabled(false, "B");
  layer.SetTouchEnabled(true, "A");
  layer.SetTouchEnabled(true, "");
  EXPECT_FALSE(hud_.touchEnabled);
  layer.SetTouchEnabled(true, "B");
  EXPECT_TRUE(hud_.touchEnabled);
  // Both locks report off, but of the releases just the one that frees the last lock reports on.
  // Releasing A while B still holds says nothing to the HUD.
  EXPECT_EQ(hud_.Calls("touch"), (std::vector<std::string>{"touch off", "touch off", "touch on"}));
}

TEST_F(GameLayerHudTest, ABoosterShotCallsItsBeganListenerWhenFiredAndItsEndedOneOnceSettled) {
  GameLayer& layer = Start({"1 1 2 2"}, {"shots 7", "colors 1 2", "weights 0 0 0"});
  Seconds(2.5f);
  std::vector<std::string> heard;
  LayerHudLevel asked;  // as the HUD's free bomb asks it
  asked.SetLayer(&layer);
  // The began listener writes down the shots shown at the moment it is called. Reading 7 proves it
  // ran before the shot was taken off the count.
  asked.SetSpecBall(BallType::ePropBomb, [&] { heard.push_back("began " + std::to_string(hud_.shots)); },
                             [&] { heard.push_back("ended"); });
  // The booster is loaded into the launcher within the call, so it can be fired right away.
  ASSERT_EQ(layer.GetBattery()->GetMainBall()->GetTypeId(), BallType::ePropBomb);
  Fire(layer, 90);
  Frame();  // the shot starts on the turn's next step
  EXPECT_EQ(heard, std::vector<std::string>{"began 7"}) << "as the ball leaves, before its shot is counted";
  Seconds(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"began 7", "ended"}));
  // Both listeners are dropped once the shot has settled, so a later booster shot cannot call
  // these again.
  EXPECT_FALSE(layer.GetBoosters().onShootSpecBallBeganListener());
  EXPECT_FALSE(layer.GetBoosters().onShootSpecBallEndedListener());
}

TEST_F(GameLayerHudTest, AFallingBallFliesOnToTheFreeBombOnlyWhenCollectedAndTheHudTakesIt) {
  struct Case {
    const char* name;
    bool collect, hudTakes;
    int counted;
  };
  const Case cases[] = {
      {"collected", true, true, 1},
      {"the bar is full", true, false, 0},
      {"a board's drop at the end", false, true, 0},
  };
  // The ball has to be both collected and accepted to count, so each of the last two cases turns
  // off one of the two conditions.
  for (const Case& c : cases) {
    hud_.collectsBombs = c.hudTakes;
    hud_.bombsCollected = 0;
    GameLayer& layer = Start({"1 2 1 2"}, {"shots 7", "colors 1 2"});
    Seconds(2.5f);
    Bubble* ball = layer.EraseBubble({0, 0});
    ASSERT_NE(ball, nullptr);
    // The handle turns null when the ball is destroyed, which a raw pointer could not show.
    engine::Handle<Bubble> falling(ball);
    layer.PlayDroppingAction(ball, c.collect, 0);
    Seconds(4);
    EXPECT_EQ(hud_.bombsCollected, c.counted) << c.name;
    EXPECT_EQ(falling.Get(), nullptr) << c.name << ": the ball is gone either way";
    engine::Destroy(layer.gameObject());
    Frame();
  }
}

TEST_F(GameLayerHudTest, TheWinsSkipPaysEveryShotLeftOnceWhateverIsInFlight) {
  // Given 13 shots and a pair of reds that auto play pops with its first shot, 12 are left at the
  // win: the skip shows after 0.5 s; tapped while fireworks fly, every one of the 12 shots pays
  // 300 once and the level ends with none left.
  GamePlayConfig::attack.enable = true;
  GameLayer& layer = Start({"1 1"}, {"shots 13", "colors 1", "weights 0 0 0", "stars 10 20 30"});
  int atWin = -1;
  for (int frames = 0; frames < 60 * 20 && !hud_.skip; ++frames) {
    // The score is noted at the first frame seen in the won state, before any unused shot has
    // paid, so that the total below can be worked out from it.
    if (atWin < 0 && layer.Board()->gameState == GameStateEnum::eWin) atWin = layer.Score();
    Frame();
  }
  ASSERT_TRUE(hud_.skip) << "shown with more than 9 shots left";
  EXPECT_EQ(layer.GetRemainingbubble(), 12);
  Seconds(0.3f);  // a few fireworks launched, some of them burst
  // Some shots must already be flying when the skip is tapped, or the case of paying one of them
  // twice would not be tested.
  ASSERT_LT(layer.GetRemainingbubble(), 12);
  hud_.skip();
  // No frame runs after the tap, so the skip has to settle everything within its own call.
  ASSERT_TRUE(layer.Turn().Ended());
  EXPECT_TRUE(layer.Turn().GetOutcome().won);
  // Twelve shots at 300 add 3600 to the score at the win, including those whose fireworks had
  // already started.
  EXPECT_EQ(layer.Score(), atWin + 12 * BubbleScore::RestBall);
  EXPECT_EQ(hud_.shots, 0);
  Seconds(1);
  EXPECT_EQ(layer.Score(), atWin + 12 * BubbleScore::RestBall) << "nothing pays twice";
  EXPECT_FALSE(hud_.Called("HideTapToSkip")) << "the tap hid it";
}

TEST_F(GameLayerHudTest, AWinWithNineShotsLeftOffersNoSkipAndHidesNothing) {
  GamePlayConfig::attack.enable = true;
  // Auto play uses one of the 10 shots for the pair and leaves 9, just under the number that
  // brings up the skip.
  GameLayer& layer = Start({"1 1"}, {"shots 10", "colors 1", "weights 0 0 0", "stars 10 20 30"});
  PlayToTheEnd(layer.Turn());
  ASSERT_TRUE(layer.Turn().GetOutcome().won);
  EXPECT_FALSE(hud_.Called("ShowTapToSkip"));
  EXPECT_EQ(layer.Score(), layer.Turn().GetOutcome().score);
}

TEST_F(GameLayerHudTest, TheThirdLevelsFirstTryTeachesTheSwapAndReturnsInputAFifthOfASecondLater) {
  struct Case {
    const char* name;
    int level;
    bool firstTry;
    bool taught;
  };
  const Case cases[] = {
      {"first try of level 3", 3, true, true},
      {"level 3 won before", 3, false, false},
      {"first try of level 4", 4, true, false},
  };
  for (const Case& c : cases) {
    GameData::currentLevelId = c.level;
    hud_.firstTry = c.firstTry;
    hud_.calls.clear();
    GameLayer& layer = Start({"1 2 1 2"}, {"shots 7", "colors 1 2"});
    // Runs until either the lesson appears or input comes back, whichever is first, and for 180
    // frames at most. Stopping at that moment lets the next lines see input still locked during
    // the lesson.
    for (int frames = 0; frames < 60 * 3 && !hud_.Called("SwapTeach on") && !layer.TouchEnabled(); ++frames) Frame();
    EXPECT_EQ(hud_.Called("SwapTeach on"), c.taught) << c.name;
    if (c.taught) {
      EXPECT_FALSE(layer.TouchEnabled()) << c.name << ": the lesson shows first";
      // A little past the release time, so that rounding to whole frames does not decide the
      // result.
      Seconds(GameLayer::kTeachRelease + 0.05f);
    }
    EXPECT_TRUE(layer.TouchEnabled()) << c.name;
    engine::Destroy(layer.gameObject());
    Frame();
  }
}

TEST_F(GameLayerHudTest, ABoosterUnlockLevelStartsTheBarsTutorial) {
  // The HUD answers that this level unlocks a booster; the layer then has to start the lesson and
  // give input back after the same release time.
  hud_.propTeach = true;
  GameLayer& layer = Start({"1 2 1 2"}, {"shots 7", "colors 1 2"});
  Seconds(2.5f);
  EXPECT_TRUE(hud_.Called("ShowPropTeach"));
  Seconds(GameLayer::kTeachRelease + 0.05f);
  EXPECT_TRUE(layer.TouchEnabled());
}

TEST(GameLayerAutoAttackTest, AutoPlayRepeatsALevelAsOftenAsAskedThenTakesTheNextOfItsList) {
  struct Case {
    const char* name;
    int repeat;
    std::vector<int32_t> levels;
    std::vector<int32_t> chosen;  // after levels won one after another, starting on level 5
    std::vector<int32_t> counter;
  };
  // With repeat 2, level 5 is chosen twice more while the counter goes 1, 0; then level 6 comes
  // with the counter back at 2. With a list, 9 and 3 are taken in turn, and after the last entry
  // play goes on with 3 + 1 = 4.
  const Case cases[] = {
      {"repeat 2", 2, {}, {5, 5, 6, 6, 6, 7}, {1, 0, 2, 1, 0, 2}},
      {"no repeat, a list", 0, {9, 3}, {9, 3, 4}, {-1, -1, -1}},
      {"a negative repeat stays", -1, {}, {5, 5}, {-1, -1}},
  };
  for (const Case& c : cases) {
    GamePlayConfig::Attack attack;
    attack.repeat = c.repeat;
    attack.levels = c.levels;
    // The counter starts at -1, meaning no repeat is running yet. The function changes it in
    // place, and it is carried from one step to the next together with the level.
    int32_t times = -1, level = 5;
    for (size_t i = 0; i < c.chosen.size(); ++i) {
      level = GameLayer::NextAutoAttackLevel(level, times, attack);
      EXPECT_EQ(level, c.chosen[i]) << c.name << " #" << i;
      EXPECT_EQ(times, c.counter[i]) << c.name << " #" << i;
    }
  }
}

}  // namespace
}  // namespace qb::testing
