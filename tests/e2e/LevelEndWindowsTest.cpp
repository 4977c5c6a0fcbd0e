// Whole levels in the play scene to their windows, through the real turn: a level that runs out
// of shots offers the continue, a give-up shows the failed window and try again replays it; a
// won level shows the won window and next leads to the main menu. Headless, and once in a window.
#include "screens/levelend/LevelEndWindows.h"

#include <filesystem>

#include "LevelEndFixture.h"
#include "engine/ui/Button.h"
#include "engine_sdl/SceneFixture.h"
#include "screens/levelend/RunningGameControl.h"
#include "screens/levelend/UIFormPlayOn.h"
#include "screens/levelend/UIFormReplay.h"
#include "screens/levelend/UIFormWin.h"

namespace {

class LevelEndWindowsTest : public e2etest::LevelEndTest {
 protected:
  // Frames until `done` holds, at most `seconds` of game time.
  template <class Done>
  bool Until(Done done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) Frames(1);
    return done();
  }
  // The frame as drawn: headless, or read back from the window.
  void Look(const std::string& name) {
    if (platform_) {
      std::filesystem::create_directories("screenshots");
      ASSERT_TRUE(platform_->SaveScreenshot("screenshots/" + name + "_window.png"));
      return;
    }
    Picture(name);
  }
  void LoseTheLevelThenRetry() {
    qb::GameControl::enableOneStep = true;
    qb::GamePlayConfig::attack.enable = true;  // the one shot is fired for the player
    ASSERT_TRUE(Play(1, 1));
    ASSERT_TRUE(Until([this] { return Window<qb::UIFormPlayOn>() != nullptr; }, 20)) << "the continue offer";
    qb::GamePlayConfig::attack.enable = false;
    Seconds(0.5f);
    Look("level_end_continue_offer");
    Window<qb::UIFormPlayOn>()->btn_close->onClick().Invoke();
    ASSERT_TRUE(Until([this] { return Window<qb::UIFormReplay>() != nullptr; }, 3)) << "the failed window";
    EXPECT_EQ(Window<qb::UIFormPlayOn>(), nullptr);
    Seconds(0.5f);
    Look("level_end_failed");
    qb::GameControl::enableOneStep = false;
    Window<qb::UIFormReplay>()->btn_try_again->onClick().Invoke();
    bool again = Until([this] { return Window<qb::UIFormReplay>() == nullptr && !Layer().Turn().Ended(); }, 4);
    ASSERT_TRUE(again) << "the level again: window " << (Window<qb::UIFormReplay>() != nullptr) << " ended " << Layer().Turn().Ended()
                       << " cloud " << IsOpen("UIFormCloud");
    Seconds(2);
    EXPECT_EQ(Layer().Board()->remainingbubble, control->levelMeta->remainingbubble);
    EXPECT_EQ(Window<qb::UIFormPlayOn>(), nullptr);
  }
  void WinTheLevelThenLeave() {
    qb::GamePlayConfig::attack.enable = true;
    ASSERT_TRUE(Play(1, 1));
    ASSERT_TRUE(Until([this] { return Window<qb::UIFormWin>() != nullptr; }, 120)) << "the won window";
    EXPECT_EQ(qb::UserManager::GetInstance()->GetTopLevelId(), 2);
    Seconds(2.5f);
    Look("level_end_won");
    Window<qb::UIFormWin>()->btn_next->onClick().Invoke();
    ASSERT_TRUE(Until([] {
      auto* scene = engine::SceneManager::GetActiveScene();
      return scene && scene->name() == qb::ShellScenes::kMainScene;
    }, 4)) << "the main menu";
  }

  engine::SdlWindowPlatform* platform_ = nullptr;
};

class LevelEndWindowsWindowTest : public sdltest::InWindow<LevelEndWindowsTest> {
 protected:
  void SetUp() override {
    InWindow::SetUp();
    platform_ = platform.get();
  }
};

}  // namespace

TEST_F(LevelEndWindowsTest, ALostLevelOffersTheContinueThenTheFailedWindowAndTryAgainReplaysIt) { LoseTheLevelThenRetry(); }

TEST_F(LevelEndWindowsTest, AWonLevelShowsTheWonWindowAndNextLeadsToTheMainMenu) { WinTheLevelThenLeave(); }

TEST_F(LevelEndWindowsWindowTest, InAWindowALostLevelIsRetriedAndAWonOneLeadsToTheMenu) {
  LoseTheLevelThenRetry();
  WinTheLevelThenLeave();
}

TEST_F(LevelEndWindowsTest, TheLevelWindowsControllerIsTheRunningLevelAndReplaysBehindTheCurtain) {
  ASSERT_TRUE(Play(5, 5));
  qb::RunningGameControl running;
  EXPECT_EQ(running.LevelId(), 5);
  Layer().SetRemainingbubble(2);
  running.Replay();
  Frames(2);
  EXPECT_TRUE(IsOpen("UIFormCloud"));
  EXPECT_EQ(Layer().Board()->remainingbubble, 2) << "the level restarts once the curtain has closed";
  Seconds(3);
  EXPECT_FALSE(IsOpen("UIFormCloud"));
  EXPECT_EQ(Layer().Board()->remainingbubble, static_cast<int32_t>(control->levelMeta->remainingbubble));
}
