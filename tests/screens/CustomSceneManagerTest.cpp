/*
 * Plays scene switches frame by frame and watches the active scene, the curtain window and its
 * current animation. An animated switch closes the clouds, loads the scene, then opens a curtain
 * over the new scene and removes it. The same curtain can also hide a restart, which runs a
 * callback in place of the load. Frame counts are chosen to land a few frames before or after the
 * 30 frames each animation lasts.
 */
#include "screens/shell/CustomSceneManager.h"

#include <gtest/gtest.h>

#include "corelib/WindowFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "screens/ScreensComponents.h"
#include "screens/shell/UIFormCloud.h"

namespace {

using corelibtest::Json;
using qb::CustomSceneManager;
using qb::UIFormCloud;

// The window manager's fixture with the curtain registered: a cloud skeleton whose "cloudin"
// and "cloudout" last half a second each (30 frames), and the scenes "mainScene" and "GameScene".
class CustomSceneManagerTest : public corelibtest::WindowTest {
 protected:
  // Writes the skeleton, the window template and the register before Start, then enters the menu
  // scene and fetches the switcher. A null switcher is a fatal failure here, so the test body is
  // not run.
  void SetUp() override {
    WindowTest::SetUp();
    qb::RegisterScreensComponents();
    WriteText("Skeletons/testcloud",
              R"({"bones": [{"name": "root"}], "animations": {"cloudin": {"duration": 0.5}, "cloudout": {"duration": 0.5}}})");
    Json windows = Json::array({WindowRecord("UIFormA")});
    if (withCurtain_) {
      Json curtain = CanvasWindow("UIFormCloud");
      curtain["components"][2]["fields"] = {{"cloud", "cloud"}};
      curtain["children"] = Json::array(
          {{{"name", "cloud"}, {"components", {{{"type", "SkeletonGraphic"}, {"fields", {{"skeletonData", "Skeletons/testcloud"}}}}}}}});
      WriteTemplate("UIFormCloud", curtain);
      windows.push_back(WindowRecord("UIFormCloud"));
    }
    WriteRegister("ZelCoreExData/UI_WindowRegisterData", windows);
    Start();
    for (const char* scene : {"GameScene"})
      engine::SceneManager::Register(scene, [](engine::Scene&) {
        engine::Camera::CreateMain();
      });
    LoadScene("mainScene");
    switcher = CustomSceneManager::GetInstance();
    ASSERT_NE(switcher, nullptr);
  }
  // The switcher is a shared instance, so it is reset after each test to keep a pending step from
  // reaching the next one.
  void TearDown() override {
    CustomSceneManager::ResetForTests();
    WindowTest::TearDown();
  }
  std::string Active() const { return engine::SceneManager::GetActiveScene()->name(); }
  UIFormCloud* Curtain() const { return manager->GetWindow<UIFormCloud>(); }
  // Gives an empty string when there is no curtain or it has no skeleton, so a matching name also
  // proves that the curtain is up.
  std::string Playing() const {
    UIFormCloud* curtain = Curtain();
    return curtain && curtain->cloud ? curtain->cloud->animationName() : "";
  }

  // Read during SetUp, so a derived fixture has to change it before calling the base version.
  bool withCurtain_ = true;
  CustomSceneManager* switcher = nullptr;
};

class CustomSceneManagerWithoutCurtainTest : public CustomSceneManagerTest {
 protected:
  void SetUp() override {
    withCurtain_ = false;
    CustomSceneManagerTest::SetUp();
  }
};

TEST_F(CustomSceneManagerTest, AnAnimatedSwitchClosesTheCloudsLoadsAndOpensThemOverTheNewScene) {
  // given a counter tween running on the menu
  float counter = 0;
  bool counted = false;
  // The tween lasts 2 s, or 120 frames. The load comes after about 30, and the test runs on for
  // far longer than the rest, so a tween that survived the switch would have set the flag.
  engine::Tweens::To([&] { return counter; }, [&](float v) { counter = v; }, 100, 2)->OnComplete([&] { counted = true; });
  // when the switch starts
  switcher->LoadScene("GameScene", true);
  EXPECT_TRUE(switcher->IsSwitching());
  EXPECT_EQ(Playing(), "cloudin");
  // then the menu stays until the clouds have closed
  Frames(25);
  // 25 frames fall short of the 30 of cloudin; the ten that follow pass its end.
  EXPECT_EQ(Active(), "mainScene");
  Frames(10);
  EXPECT_EQ(Active(), "GameScene");
  EXPECT_EQ(Playing(), "cloudout") << "a new curtain opens over the play scene";
  // The switch counts as finished once the new scene is in, while its curtain is still opening.
  EXPECT_FALSE(switcher->IsSwitching());
  Frames(35);
  EXPECT_EQ(Curtain(), nullptr) << "the play scene's curtain is gone after cloudout";
  EXPECT_FALSE(manager->IsWindowExist("UIFormCloud"));
  Frames(120);
  EXPECT_FALSE(counted) << "the menu's tween was killed, never completed";
  EXPECT_EQ(CountLines("E "), 0);
}

TEST_F(CustomSceneManagerTest, ASecondAnimatedSwitchWhileOneIsUnderWayIsIgnoredAndLogged) {
  switcher->LoadScene("GameScene", true);
  Frames(5);
  switcher->LoadScene("mainScene", true);
  // The second request is dropped, not queued: after 85 frames in all the game is still in the
  // scene asked for first.
  EXPECT_EQ(CountLines("W [ CustomSceneManager:] switch to mainScene ignored"), 1);
  Frames(80);
  EXPECT_EQ(Active(), "GameScene");
  EXPECT_EQ(Curtain(), nullptr);
}

TEST_F(CustomSceneManagerTest, APlainSwitchShowsNoCurtainAndLeavesTheReopenStepAlone) {
  bool ran = false;
  switcher->activeSceneChanged = [&] { ran = true; };
  switcher->LoadScene("GameScene", false);
  EXPECT_EQ(Curtain(), nullptr);
  // The load waits for the next frame, and a plain switch neither clears nor replaces a step set
  // by someone else.
  EXPECT_TRUE(static_cast<bool>(switcher->activeSceneChanged));
  Frames(1);
  EXPECT_EQ(Active(), "GameScene");
  EXPECT_TRUE(ran) << "the scene-loaded notice runs whatever step is set";
  // The step holds a reference to a local, so it is removed before that local goes out of scope.
  switcher->activeSceneChanged = nullptr;
}

TEST_F(CustomSceneManagerTest, ARestartBehindTheCurtainRebuildsOnceAtTheEndOfCloudinAndClosesAfterCloudout) {
  auto* curtain = qb::UI_ManagerEx::PopUpForm<UIFormCloud>(manager);
  ASSERT_NE(curtain, nullptr);
  int rebuilt = 0;
  // The curtain is opened directly, without the switcher. The callback belongs to the end of
  // cloudin, so it must have run by frame 35, and the end of cloudout must not run it again.
  curtain->InitWithReplay([&] { ++rebuilt; });
  Frames(25);
  EXPECT_EQ(rebuilt, 0);
  Frames(10);
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(Playing(), "cloudout");
  Frames(35);
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(Curtain(), nullptr);
  EXPECT_EQ(Active(), "mainScene") << "a restart loads no scene";
}

TEST_F(CustomSceneManagerWithoutCurtainTest, WithoutACurtainWindowTheSwitchLoadsAtOnceAndStillClearsItsStep) {
  switcher->LoadScene("GameScene", true);
  Frames(1);
  EXPECT_EQ(Active(), "GameScene");
  // A switch still marked as under way would cause later animated ones to be ignored, so the mark
  // has to clear on this path too.
  EXPECT_FALSE(switcher->IsSwitching());
}

}  // namespace
