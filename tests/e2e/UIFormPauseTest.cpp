// The pause over the running level from the shipped layout: the switches take and write the
// player's settings, restart and leave request their interstitials and end the pause, help opens
// the element guide, and close resumes play; with its picture.
#include "screens/levelend/UIFormPause.h"

#include "LevelEndFixture.h"
#include "corelib/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/FileCacheUtil.h"
#include "screens/hud/IHudWindows.h"
#include "screens/levelend/UIFormTeach.h"

namespace {

using qb::UIFormPause;

// The tests play a level, open the pause over it and press its switches and buttons. They then
// read the outcome from the user record, the calls the fake sdk recorded, or which windows are
// still open.
class UIFormPauseTest : public e2etest::LevelEndTest {
 protected:
  // Opens the pause through the HUD's own interface, then runs three frames before looking it up.
  // The result is null when no such window is open, so callers assert on it before use.
  UIFormPause* Pause() {
    qb::IHudWindows::Get()->OpenPause();
    Frames(3);
    return Window<UIFormPause>();
  }
};

}  // namespace

TEST_F(UIFormPauseTest, TheSwitchesShowTheSettingsAndWriteEachChangeAtOnce) {
  qb::UserManager& user = *qb::UserManager::GetInstance();
  user.IsSoundCanPlay(true);
  user.IsMusicCanPlay(false);
  user.IsShake(true);
  // Zero gives the later switch-on something to raise: the volume must then read at least 1.
  user.MusicVolume(0);
  ASSERT_TRUE(Play(5, 5));
  UIFormPause* window = Pause();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->btn_sound->isOn());
  EXPECT_FALSE(window->btn_music->isOn());
  EXPECT_TRUE(window->btn_shake->isOn());
  Seconds(0.5f);
  auto image = Picture("UIFormPause");
  ASSERT_TRUE(image);
  EXPECT_GT(Share(*image, 160, 440, 220, 500, Green), 0.4f) << "the sound switch is on";
  EXPECT_GT(Share(*image, 330, 440, 390, 500, Grey), 0.3f) << "the music switch is off";
  EXPECT_GT(Share(*image, 200, 870, 520, 920, Red), 0.5f) << "the leave button";
  window->btn_music->SetIsOn(true);
  EXPECT_TRUE(user.IsMusicCanPlay());
  EXPECT_GE(user.MusicVolume(), 1.0f) << "a silent volume is raised when the music is switched on";
  window->btn_music->SetIsOn(false);
  EXPECT_FALSE(user.IsMusicCanPlay());
  window->btn_shake->SetIsOn(false);
  EXPECT_FALSE(user.IsShake());
  window->btn_sound->SetIsOn(false);
  EXPECT_FALSE(user.IsSoundCanPlay());
  // The record keeps them for the next run.
  for (int i = 0; i < 30 && !qb::FileCacheUtil::IsAllSaved(); ++i) Frames(1);
  // The wait above lets the save finish. Dropping the manager and loading it again makes the last
  // two checks read the stored record instead of memory, and the new instance is fetched instead
  // of using `user`.
  qb::UserManager::ResetForTests();
  qb::UserManager::GetInstance()->Load();
  EXPECT_FALSE(qb::UserManager::GetInstance()->IsMusicCanPlay());
  EXPECT_FALSE(qb::UserManager::GetInstance()->IsShake());
}

TEST_F(UIFormPauseTest, RestartAndLeaveAskForTheirInterstitialsByTheLevelsKind) {
  struct Case {
    bool challenge, restart;
    const char* placement;
  };
  Remote("inter_shown", R"({"show":true,"level":1,"space":0,"firstopen":true})");
  for (const Case& c : {Case{false, true, "levelRetry"}, Case{true, true, "challengeRetry"}, Case{false, false, "levelExit"},
                        Case{true, false, "challengeExit"}}) {
    SCOPED_TRACE(c.placement);
    qb::GameData::isChallengeStage = false;  // the normal pack's level, played as the case's kind
    ASSERT_TRUE(Play(5, 5));
    // The kind is set after Play, so all four cases run the same level and differ only in this
    // field and the global flag.
    control->levelType = c.challenge ? qb::LevelType::eChallenge : qb::LevelType::eNormal;
    qb::GameData::isChallengeStage = c.challenge;
    UIFormPause* window = Pause();
    ASSERT_NE(window, nullptr);
    // All four cases expect the same showFullAd call, so one left from an earlier case would
    // satisfy the check below.
    sdk->calls.clear();
    (c.restart ? window->btn_restart : window->btn_exit)->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(Window<UIFormPause>(), nullptr) << "the pause ends";
    EXPECT_TRUE(Sent("showFullAd(passlevel)")) << c.placement;
    EXPECT_TRUE(Sent(std::string("show,show_") + c.placement)) << c.placement;
    // The flag was true only in the challengeExit case, so that is where this check can catch a
    // flag left set.
    if (!c.restart) {
      EXPECT_FALSE(qb::GameData::isChallengeStage) << "leaving clears the challenge stage";
    }
    Seconds(3);
  }
}

TEST_F(UIFormPauseTest, HelpOpensTheGuideAboveAndCloseResumesPlay) {
  ASSERT_TRUE(Play(5, 5));
  UIFormPause* window = Pause();
  ASSERT_NE(window, nullptr);
  window->btn_help->onClick().Invoke();
  Frames(3);
  EXPECT_NE(Window<qb::UIFormTeach>(), nullptr);
  EXPECT_NE(Window<UIFormPause>(), nullptr);
  // The guide goes first, leaving the pause alone for its own close button.
  Window<qb::UIFormTeach>()->Close(true);
  window->btn_close->onClick().Invoke();
  Seconds(1);
  EXPECT_EQ(Window<UIFormPause>(), nullptr);
  // A turn that has not ended tells resuming apart from leaving or giving up.
  EXPECT_FALSE(Layer().Turn().Ended());
}
