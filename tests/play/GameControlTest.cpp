// The level controller of the play scene over the shipped level pack: which level it starts,
// the level changes and their bounds, the continue and the one-shot switch, and the stars.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "PieceFixture.h"
#include "board/pack/LevelManager.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Scene.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "play/control/GameSceneContent.h"
#include "services/data/GameData.h"

namespace qb::testing {
namespace {

TEST(GameControlStarsTest, EachThresholdReachedEarnsItsStar) {
  struct Case {
    int32_t score;
    std::array<uint32_t, 3> thresholds;
    int32_t stars;
  };
  constexpr uint32_t kHuge = std::numeric_limits<uint32_t>::max();
  const Case cases[] = {
      {99, {50, 80, 100}, 2},  {0, {50, 80, 100}, 0}, {100, {50, 80, 100}, 3}, {50, {50, 80, 100}, 1},
      {-5, {0, 0, 0}, 0},      // a negative score reaches no threshold
      {5, {0, 0, kHuge}, 2},   // thresholds above the int range compare as 64-bit numbers
      {90, {50, 200, 80}, 3},  // the third threshold decides first
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameControl::GetStars(c.score, c.thresholds), c.stars) << c.score << " of " << c.thresholds[0] << "/" << c.thresholds[1] << "/" << c.thresholds[2];
}

// A play scene entered from the loading scene, on the level the shell chose.
class GameControlTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    LevelManager::ResetInstance();
    ASSERT_TRUE(LevelManager::GetInstance().Load(LevelType::eNormal));
    GameData::isStartupByCoverScene = true;
  }
  void TearDown() override {
    GameControl::enableOneStep = false;
    GameData::ResetForTests();
    LevelManager::ResetInstance();
    PieceTest::TearDown();
  }
  GameControl& Open(int32_t level) {
    GameData::currentLevelId = level;
    GameControl* control = GameSceneContent::Build(level);
    Frame();
    return *control;
  }
  // The play layer shows the level: its model, and one ball node on every cell in use.
  static void ExpectShows(GameControl& control, int32_t level) {
    GameLayer* layer = control.layer.Get();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->Board(), nullptr);
    std::shared_ptr<LevelMeta> meta = LevelManager::GetInstance().GetLevelMeta(level, LevelType::eNormal);
    LevelModel& model = layer->Board()->levelModel();
    EXPECT_EQ(model.mapline_count, meta->mapline_count) << "level " << level;
    int missing = 0;
    for (int r = 0; r < model.mapline_count; ++r)
      for (int c = 0; c < model.ColumnCount(r); ++c)
        missing += model.Tile(r, c).IsUsed() && model.Tile(r, c).TypeId() != BallType::eNull && layer->GetBubble(r, c) == nullptr;
    EXPECT_EQ(missing, 0) << "level " << level;
  }
};

TEST_F(GameControlTest, ThePlaySceneStartsTheLevelTheShellChose) {
  GameControl& control = Open(5);
  EXPECT_EQ(GameControl::instance(), &control);
  EXPECT_EQ(control.levelId, 5);
  ExpectShows(control, 5);
  EXPECT_NE(engine::GameObject::Find("Left"), nullptr) << "the aim line's walls";
}

TEST_F(GameControlTest, LevelChangesMoveWithinTheNormalPackAndRestartInPlace) {
  GameControl& control = Open(1);
  int32_t last = LevelManager::GetInstance().GetLevelCount(LevelType::eNormal);
  struct Step {
    const char* name;
    void (*change)(GameControl&, int32_t last);
    int32_t level;
  };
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
    EXPECT_EQ(GameData::currentLevelId, step.level) << step.name;
    ExpectShows(control, step.level);
  }
}

TEST_F(GameControlTest, AContinueSetsTheShotsAndReturnsInputOnlyWhenNoOtherLockHoldsIt) {
  GameControl& control = Open(3);
  GameLayer& layer = *control.layer.Get();
  Seconds(3);  // the slide-in has ended
  layer.SetRemainingbubble(0);
  layer.SetTouchEnabled(false, "elsewhere");
  control.PlayOn(5);
  EXPECT_EQ(layer.Board()->remainingbubble, 5) << "set, not added";
  EXPECT_EQ(layer.Board()->gameState, GameStateEnum::eWaiting);
  EXPECT_FALSE(layer.TouchEnabled());
  layer.SetTouchEnabled(true, "elsewhere");
  control.PlayOn(5);
  EXPECT_TRUE(layer.TouchEnabled());
}

TEST_F(GameControlTest, TheOneShotSwitchCutsTheRunningLevelAndEveryRestart) {
  GameControl& control = Open(2);
  GameLayer& layer = *control.layer.Get();
  EXPECT_GT(layer.Board()->remainingbubble, 1);
  control.OneStep(true);
  EXPECT_EQ(layer.Board()->remainingbubble, 1);
  control.Replay();
  EXPECT_EQ(layer.Board()->remainingbubble, 1);
  control.OneStep(false);
  control.Replay();
  EXPECT_GT(layer.Board()->remainingbubble, 1);
}

TEST_F(GameControlTest, ALevelThePackDoesNotHoldGoesBackToTheMenu) {
  std::string loaded;
  engine::SceneManager::Register(std::string(GameControl::kMainScene), [&loaded](engine::Scene&) { loaded = "mainScene"; });
  GameControl& control = Open(LevelManager::GetInstance().GetLevelCount(LevelType::eNormal) + 1);
  Frame();
  EXPECT_EQ(loaded, "mainScene");
  (void)control;
}

}  // namespace
}  // namespace qb::testing
