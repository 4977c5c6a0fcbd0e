// The level controller of the play scene over the shipped level pack: which level it starts,
// the level changes and their bounds, the continue and the one-shot switch, and the stars.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <cstdint>
#include <limits>

#include "PieceFixture.h"
#include "board/pack/LevelManager.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/GameStatistics.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "play/control/GameSceneContent.h"
#include "foundation/FileCacheUtil.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"

namespace qb::testing {
namespace {

// Reaching a threshold exactly is enough: 100 against 50/80/100 gives 3 stars and 50 gives 1,
// while 99 stops at 2. The scores and thresholds are passed in directly, so no scene or level pack
// is needed here.
TEST(GameControlStarsTest, EachThresholdReachedEarnsItsStar) {
  struct Case {
    int32_t score;
    std::array<uint32_t, 3> thresholds;
    int32_t stars;
  };
  // Read as a signed 32-bit number this value would be -1, and a score of 5 would wrongly reach
  // it. The case that uses it therefore expects 2 stars and not 3.
  constexpr uint32_t kHuge = std::numeric_limits<uint32_t>::max();
  const Case cases[] = {
      {99, {50, 80, 100}, 2},  {0, {50, 80, 100}, 0}, {100, {50, 80, 100}, 3}, {50, {50, 80, 100}, 1},
      {-5, {0, 0, 0}, 0},      // a negative score reaches no threshold
      {5, {0, 0, kHuge}, 2},   // thresholds above the int range compare as 64-bit numbers
      {90, {50, 200, 80}, 3},  // the third threshold decides first
  };
  // The score and its three thresholds are printed on a failure, since the cases carry no names.
  for (const Case& c : cases)
    EXPECT_EQ(GameControl::GetStars(c.score, c.thresholds), c.stars) << c.score << " of " << c.thresholds[0] << "/" << c.thresholds[1] << "/" << c.thresholds[2];
}

// The statistics are filled by hand, so each expected number can be counted from the three lists
// below. The 2 passed to TaskProgress is the level's star count and comes back unchanged for
// eCollectStar.
TEST(GameControlTaskTest, AWonLevelFeedsTheDailyTaskItsTargetsCount) {
  GameStatistics statistics;
  using D = GameStatistics::Data;
  // Five balls popped and three fell, which makes 8 for eClearBubble. Red counts 3 popped, the one
  // with a property included, plus 1 fallen, which makes 4; blue counts 1 and 1.
  statistics.dies = {D{BallType::eRed}, D{BallType::eRed}, D{BallType::eDarkBlue}, D{BallType::eGreen}, D{BallType::eRed, Property::eColor}};
  // eDropBubble expects 2 from these three entries, so one fall does not count there although
  // eClearBubble counts all three.
  statistics.falls = {D{BallType::eDarkBlue}, D{BallType::eRed}, D{BallType::eRock, Property::eLock}};
  // The wall target is the sum over the entries, 0 + 2 + 1 = 3, and not the number of entries that
  // bounced.
  statistics.bounces = {0, 2, 1};
  struct Case {
    TaskTarget target;
    int32_t n;
  };
  const Case cases[] = {{DailyTaskTarget::eClearBubble, 8},     {DailyTaskTarget::eDeflecteWall, 3}, {DailyTaskTarget::eClearRedBubble, 4},
                        {DailyTaskTarget::eClearBlueBubble, 2}, {DailyTaskTarget::eCollectStar, 2},  {DailyTaskTarget::ePassLevel, 1},
                        {DailyTaskTarget::eDropBubble, 2},      {DailyTaskTarget::eDefault, 0}};
  for (const Case& c : cases) EXPECT_EQ(GameControl::TaskProgress(c.target, 2, statistics), c.n) << static_cast<int>(c.target);
}

// A play scene entered from the loading scene, on the level the shell chose.
class GameControlTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    // The manager is a singleton that outlives a single test, so it is reset before the pack is
    // loaded. A failed load stops the test here, before a scene is built on an empty pack.
    LevelManager::ResetInstance();
    ASSERT_TRUE(LevelManager::GetInstance().Load(LevelType::eNormal));
    GameData::isStartupByCoverScene = true;
  }
  // The switches and the auto play flag are static and would carry over into the next test. With
  // enableOneTarget left on, for example, the next level would be won at its first check of the
  // game state.
  void TearDown() override {
    GameControl::enableOneStep = false;
    GameControl::enableOneTarget = false;
    GamePlayConfig::attack.enable = false;
    GameData::ResetForTests();
    LevelManager::ResetInstance();
    PieceTest::TearDown();
  }
  // The chosen level is written to GameData before the scene is built, and one frame runs before
  // the controller is handed back, so callers can use its layer right away.
  GameControl& Open(int32_t level) {
    GameData::currentLevelId = level;
    GameControl* control = GameSceneContent::Build(level);
    Frame();
    return *control;
  }
  // The play layer shows the level: its model, and one ball node on every cell in use.
  static void ExpectShows(GameControl& control, int32_t level) {
    // A fatal assertion in this helper returns from the helper alone; the calling test goes on
    // with its next line.
    GameLayer* layer = control.layer.Get();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->Board(), nullptr);
    std::shared_ptr<LevelMeta> meta = LevelManager::GetInstance().GetLevelMeta(level, LevelType::eNormal);
    LevelModel& model = layer->Board()->levelModel();
    EXPECT_EQ(model.mapline_count, meta->mapline_count) << "level " << level;
    // Counts the cells that hold a ball in the model but have no node on the layer. Each such cell
    // adds 1, so a broken level gives one failure with a total and not one for every cell.
    int missing = 0;
    for (int r = 0; r < model.mapline_count; ++r)
      for (int c = 0; c < model.ColumnCount(r); ++c)
        missing += model.Tile(r, c).IsUsed() && model.Tile(r, c).TypeId() != BallType::eNull && layer->GetBubble(r, c) == nullptr;
    EXPECT_EQ(missing, 0) << "level " << level;
  }
};

TEST_F(GameControlTest, ThePlaySceneStartsTheLevelTheShellChose) {
  GameControl& control = Open(5);
  // Windows and events reach the controller through this static accessor, so it has to point at
  // the controller of the scene just built.
  EXPECT_EQ(GameControl::instance(), &control);
  EXPECT_EQ(control.levelId, 5);
  ExpectShows(control, 5);
  EXPECT_NE(engine::GameObject::Find("Left"), nullptr) << "the aim line's walls";
}

TEST_F(GameControlTest, LevelChangesMoveWithinTheNormalPackAndRestartInPlace) {
  GameControl& control = Open(1);
  int32_t last = LevelManager::GetInstance().GetLevelCount(LevelType::eNormal);
  // The change is a plain function pointer, so its lambda can capture nothing; the number of the
  // last level is passed in as an argument instead.
  struct Step {
    const char* name;
    void (*change)(GameControl&, int32_t last);
    int32_t level;
  };
  // The steps run in order on one controller, each from the level the step before left. A refused
  // change keeps the level: going back from 1 stays on 1, and both level 0 and one past the last
  // stay on 2.
  const Step steps[] = {
      {"the previous of level 1", [](GameControl& c, int32_t) { c.LaseLevel(); }, 1},
      {"the next", [](GameControl& c, int32_t) { c.NextLevel(); }, 2},
      {"level 0", [](GameControl& c, int32_t) { c.GotoLevel(0); }, 2},
      {"beyond the pack", [](GameControl& c, int32_t n) { c.GotoLevel(n + 1); }, 2},
      {"the last", [](GameControl& c, int32_t n) { c.GotoLevel(n); }, last},
      {"the previous", [](GameControl& c, int32_t) { c.LaseLevel(); }, last - 1},
  };
  for (const Step& step : steps) {
    step.change(control, last);
    Frame();
    EXPECT_EQ(control.levelId, step.level) << step.name;
    // The controller and GameData each hold the current level, and the two have to agree after
    // accepted and refused changes alike.
    EXPECT_EQ(GameData::currentLevelId, step.level) << step.name;
    ExpectShows(control, step.level);
  }
}

TEST_F(GameControlTest, AContinueSetsTheShotsAndReturnsInputOnlyWhenNoOtherLockHoldsIt) {
  GameControl& control = Open(3);
  GameLayer& layer = *control.layer.Get();
  Seconds(3);  // the slide-in has ended
  layer.SetRemainingbubble(0);
  // Locks on input are kept by name. This one belongs to somebody other than the continue, so
  // PlayOn must not lift it.
  layer.SetTouchEnabled(false, "elsewhere");
  control.PlayOn(5);
  EXPECT_EQ(layer.Board()->remainingbubble, 5) << "set, not added";
  EXPECT_EQ(layer.Board()->gameState, GameStateEnum::eWaiting);
  EXPECT_FALSE(layer.TouchEnabled());
  // With the foreign lock released, a second continue finds nothing else holding input and leaves
  // it on.
  layer.SetTouchEnabled(true, "elsewhere");
  control.PlayOn(5);
  EXPECT_TRUE(layer.TouchEnabled());
}

TEST_F(GameControlTest, TheOneShotSwitchCutsTheRunningLevelAndEveryRestart) {
  GameControl& control = Open(2);
  GameLayer& layer = *control.layer.Get();
  // The level has to start with more than one shot, or the cut to 1 below would prove nothing.
  EXPECT_GT(layer.Board()->remainingbubble, 1);
  control.OneStep(true);
  EXPECT_EQ(layer.Board()->remainingbubble, 1);
  // The restart keeps the same layer object, so the reference taken above stays valid. It also
  // sets the shots within the call, which is why no frame runs before they are read.
  control.Replay();
  EXPECT_EQ(layer.Board()->remainingbubble, 1);
  // The level's own number of shots is checked after another restart, not straight after the
  // switch goes off.
  control.OneStep(false);
  control.Replay();
  EXPECT_GT(layer.Board()->remainingbubble, 1);
}

// The events and windows above the play scene, as a won level reaches them.
struct FakeLevelEndWork : ILevelEndWork {
  bool DailyTaskIsOpen(int32_t) override { return true; }
  TaskTarget GetCurrentTaskTarget() override { return DailyTaskTarget::ePassLevel; }
  // Progress and rank points are added up and not overwritten, so an event fed twice for one win
  // would show as 2.
  void AddTaskProgress(int32_t n) override { taskProgress += n; }
  void FinishChallenge(int32_t id) override { finishedChallenge = id; }
  void SaveChallenge() override {}
  // Keeps the last score it was given, so a test that expects no call has to set it back to 0
  // first.
  void AddRaceScore(int32_t score) override { raceScore = score; }
  bool DrillIsOpen() override { return false; }
  int32_t GetFuelCount() override { return 0; }
  void SetFuelCount(int32_t) override {}
  double LeaderboardRemainingTime() override { return 10; }
  void AddRankScore(int32_t points) override { rankPoints += points; }

  int32_t taskProgress = 0, finishedChallenge = 0, raceScore = 0, rankPoints = 0;
};

// The windows a level's end opens, as it asks for them.
struct FakeLevelEndWindows : ILevelEndWindows {
  // Installing in the constructor and removing in the destructor ties the global pointer to the
  // lifetime of this object, so it does not dangle once a test has returned.
  FakeLevelEndWindows() { Install(this); }
  ~FakeLevelEndWindows() override { Install(nullptr); }
  void OpenWin(int32_t score, int32_t stars, LevelType) override { win = {score, stars}; }
  void OpenChallengeWin(const LevelMeta&) override {}
  void OpenPlayOn() override { ++offers; }
  // As the offer's close button does.
  void DeclinePlayOn() override {
    ++declines;
    // Passes the refusal on to the controller, which drops the board and then asks for the failed
    // window. Without a controller the refusal is just counted.
    if (GameControl* control = GameControl::instance()) control->ShowReplay();
  }
  void OpenReplay(int32_t goalBall) override { replayGoals = goalBall; }

  // The values start at -1 because 0 is a real result: a win with score 0 and 0 stars must differ
  // from a window that did not open.
  std::pair<int32_t, int32_t> win{-1, -1};
  int32_t offers = 0, declines = 0, replayGoals = -1;
};

TEST_F(GameControlTest, AWonTopLevelRaisesTheTopLevelFeedsTheEventsAndOpensTheWindow) {
  // The win saves user data, so the data directory is moved to a temporary folder. The process id
  // in its name keeps test processes that run at the same time apart.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qb_play_win_" + std::to_string(::getpid()));
  engine::Settings::Set("dataDir", folder.string());
  FakeLevelEndWork work;
  ILevelEndWork::Install(&work);
  FakeLevelEndWindows windows;
  UserManager& user = *UserManager::GetInstance();
  user.user = UserRef{};
  // The level played below is the top level itself, which is the case that unlocks the next one: 2
  // becomes 3.
  user.SetTopLevelId(2);
  user.SetLevelStarCount(1, 2);
  // Later checks are relative to this count, so they do not depend on how many passes a fresh user
  // starts with.
  int32_t passed = user.PasslevelCount();
  GameControl& control = Open(2);
  // A score equal to the third threshold is the lowest that earns 3 stars, whatever numbers the
  // pack holds for this level.
  int32_t third = static_cast<int32_t>(control.levelMeta->starThreshold[2]);
  control.ShowWinUI(third, 4);
  EXPECT_EQ(user.GetTopLevelId(), 3);
  EXPECT_TRUE(GameData::isUnlockNewLevel);
  EXPECT_EQ(user.GetLevelStarCount(2), 3);
  EXPECT_EQ(user.PasslevelCount(), passed + 1);
  EXPECT_EQ(work.raceScore, 3) << "the race gets the new top level";
  EXPECT_EQ(work.taskProgress, 1);
  EXPECT_EQ(work.rankPoints, 1);
  EXPECT_EQ(windows.win, std::make_pair(third, 3));

  // Below the top level: no new top level and no race score, the better stars kept.
  control.GotoLevel(1);
  Frame();
  // The fake still holds the 3 from the first win, so it is cleared to make a second call visible.
  work.raceScore = 0;
  control.ShowWinUI(0, 0);
  EXPECT_EQ(user.GetTopLevelId(), 3);
  EXPECT_EQ(work.raceScore, 0);
  // This win earns 0 stars, and the 2 stored at the start must survive it. The pass count still
  // goes up, as it counts wins and not new levels.
  EXPECT_EQ(user.GetLevelStarCount(1), 2);
  EXPECT_EQ(user.PasslevelCount(), passed + 2);
  EXPECT_EQ(windows.win, std::make_pair(0, 0));
  // The fake is a local object, so its pointer is taken out before the object goes away.
  ILevelEndWork::Install(nullptr);
  // Saving may take several frames. Waiting for it, at most 20 frames, keeps a late write from
  // landing in the folder after it is removed.
  for (int i = 0; i < 20 && !FileCacheUtil::IsAllSaved(); ++i) Frame();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  engine::Settings::Reset();
}

TEST_F(GameControlTest, ALostLevelOffersTheContinueAndAGiveUpOpensTheFailedWindowAfterTheDrop) {
  FakeLevelEndWindows windows;
  UserManager& user = *UserManager::GetInstance();
  user.user = UserRef{};
  GameControl& control = Open(3);
  GameLayer& layer = *control.layer.Get();
  Seconds(3);
  layer.SetRemainingbubble(0);
  // The lost state is set by hand and then checked as at the end of a turn, which spares the test
  // from playing all the shots.
  layer.Board()->gameState = GameStateEnum::eFail;
  layer.Turn().CheckGameState();
  EXPECT_EQ(windows.offers, 1);
  // The turn stays open while the offer is up, since the player may still continue.
  EXPECT_FALSE(layer.Turn().Ended());
  // Read before the give-up, because the drop that follows takes the balls off the board.
  int32_t goals = layer.GetBoosters().AccumulateTargetCount(LevelType::eNormal);
  control.ShowReplay();
  EXPECT_TRUE(user.IsFirstFail());
  EXPECT_EQ(windows.replayGoals, -1) << "the failed window waits for the drop";
  Seconds(1);
  EXPECT_EQ(windows.replayGoals, goals);
  EXPECT_TRUE(layer.Turn().Ended());
}

// No fake is installed here, so nobody can answer an offer. The level has to end by itself, or the
// turn would wait forever.
TEST_F(GameControlTest, WithoutTheWindowsALostLevelEndsAtOnce) {
  GameControl& control = Open(3);
  GameLayer& layer = *control.layer.Get();
  Seconds(3);
  layer.SetRemainingbubble(0);
  layer.Board()->gameState = GameStateEnum::eFail;
  layer.Turn().CheckGameState();
  Seconds(1);
  EXPECT_TRUE(layer.Turn().Ended());
  EXPECT_FALSE(layer.Turn().GetOutcome().won);
}

TEST_F(GameControlTest, ThePlaySceneShakesWhenABombGoesOffAndComesBackToItsPlace) {
  GameControl& control = Open(1);
  GameLayer& layer = *control.layer.Get();
  Seconds(3);
  // The same call is made for a plain ball first, which shows that the ball's type decides and not
  // the call.
  layer.Shake(BallType::eRed, TileNodeCall::eDie);
  Frame(3);
  EXPECT_EQ(layer.localPosition().x, 0) << "a plain ball does not shake it";
  layer.Shake(BallType::eBomb, TileNodeCall::eDie);
  Frame(3);
  // Measured as a distance, so the check does not depend on the direction the layer has moved in
  // at this frame.
  EXPECT_GT(engine::Vec2::Distance(layer.localPosition(), {0, 0}), 0.001f);
  Seconds(1);
  EXPECT_NEAR(engine::Vec2::Distance(layer.localPosition(), {0, 0}), 0, 1e-4);
}

// Level 3 under auto play, its shots run out at the end of a turn.
class GameControlAutoPlayTest : public GameControlTest {
 protected:
  // Auto play is switched on after the slide-in, and no frame runs between that and the check of
  // the lost state. It therefore cannot fire a shot of its own before the loss is seen.
  GameLayer& LoseUnderAutoPlay() {
    GameLayer& layer = *Open(3).layer.Get();
    Seconds(3);
    GamePlayConfig::attack.enable = true;
    layer.SetRemainingbubble(0);
    layer.Board()->gameState = GameStateEnum::eFail;
    layer.Turn().CheckGameState();
    return layer;
  }
};

TEST_F(GameControlAutoPlayTest, ALostLevelDeclinesTheContinueAndIsPlayedAgain) {
  FakeLevelEndWindows windows;
  GameLayer& layer = LoseUnderAutoPlay();
  EXPECT_EQ(windows.offers, 1);
  EXPECT_EQ(windows.declines, 0) << "the offer shows a moment first";
  // Goes just past the delay, so the refusal has happened; the second that follows gives the board
  // time to drop and the level to start again.
  Seconds(GameControl::kAutoDeclineDelay + 0.1f);
  EXPECT_EQ(windows.declines, 1) << "then auto play declines it";
  Seconds(1);
  EXPECT_EQ(windows.replayGoals, -1) << "no failed window waits for a player";
  // The board dropped and the level began again, with its shots back.
  EXPECT_FALSE(layer.Turn().Ended());
  EXPECT_GT(layer.Board()->remainingbubble, 0);
  EXPECT_EQ(layer.Board()->gameState, GameStateEnum::eWaiting);
}

TEST_F(GameControlAutoPlayTest, SwitchedOffBeforeItAnswersItLeavesTheOfferToThePlayer) {
  FakeLevelEndWindows windows;
  GameLayer& layer = LoseUnderAutoPlay();
  // The offer was opened with auto play on, so that alone must not be enough for a refusal once
  // the delay is over.
  GamePlayConfig::attack.enable = false;
  Seconds(GameControl::kAutoDeclineDelay + 1);
  EXPECT_EQ(windows.declines, 0);
  EXPECT_FALSE(layer.Turn().Ended()) << "the offer still waits";
}

TEST_F(GameControlTest, TheOneTargetSwitchWinsTheLevelAtTheEndOfATurn) {
  FakeLevelEndWindows windows;
  GameControl& control = Open(3);
  GameLayer& layer = *control.layer.Get();
  Seconds(3);
  // The board still holds its targets at this point, so the win can come from the switch alone.
  GameControl::enableOneTarget = true;
  layer.Turn().CheckGameState();
  EXPECT_EQ(layer.Board()->gameState, GameStateEnum::eWin);
  // Long enough for the whole end of a won level, with its unused shots, to play out.
  Seconds(30);
  EXPECT_TRUE(layer.Turn().Ended());
  EXPECT_TRUE(layer.Turn().GetOutcome().won);
}

TEST_F(GameControlTest, ALevelThePackDoesNotHoldGoesBackToTheMenu) {
  std::string loaded;
  engine::SceneManager::Register(std::string(GameControl::kMainScene), [&loaded](engine::Scene&) { loaded = "mainScene"; });
  // One past the number of levels is the first id the pack cannot answer. The scene is still
  // built, and the controller has to leave it.
  GameControl& control = Open(LevelManager::GetInstance().GetLevelCount(LevelType::eNormal) + 1);
  Frame();
  EXPECT_EQ(loaded, "mainScene");
  (void)control;
}

}  // namespace
}  // namespace qb::testing
