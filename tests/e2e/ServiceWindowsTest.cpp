// The game's windows as the services open them: each pop-up by its own window, the spinner
// removed again, and the home page found only while the main menu is loaded.
#include "screens/shell/ServiceWindows.h"

#include "ShellWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"
#include "services/remote/RemoteConfig.h"

namespace {

// Calls the service windows on the base fixture's live engine, whose "shell" scene holds just a
// camera and an event system. Each test builds its own ServiceWindows, runs frames and checks the
// window manager or a returned pointer. Singleton state would carry over into the next test, so
// TearDown resets it: the scene manager while the engine still exists, the rest once the base has
// destroyed it.
class ServiceWindowsTest : public e2etest::ShellWindowTest {
 protected:
  void TearDown() override {
    qb::CustomSceneManager::ResetForTests();
    ShellWindowTest::TearDown();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::ResetForTests();
  }
};

}  // namespace

TEST_F(ServiceWindowsTest, ItIsInstalledWhileItLivesAndOpensEachPopUpAsTheGamesOwnWindow) {
  {
    // The inner block bounds this object's lifetime, so the check after it sees Get() back at
    // null.
    qb::ServiceWindows windows;
    ASSERT_EQ(qb::IServiceWindows::Get(), &windows);
    struct Case {
      const char* name;
      // A plain function pointer takes only lambdas without captures, hence the windows come in as
      // an argument.
      bool (*open)(qb::IServiceWindows&);
    };
    const Case cases[] = {
        {"UIFormLoading", [](qb::IServiceWindows& w) { return w.PopUpLoading() != nullptr; }},
        {"UIFormTips", [](qb::IServiceWindows& w) { return w.PopUpTips() != nullptr; }},
        {"UIFormItemGet", [](qb::IServiceWindows& w) { return w.PopUpItemGet() != nullptr; }},
        {"UIFormConflict", [](qb::IServiceWindows& w) { return w.PopUpConflict() != nullptr; }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(c.open(windows));
      Frames(2);
      // Asks the manager by registered name, so a non-null pointer to some other window would not
      // pass.
      EXPECT_TRUE(IsOpen(c.name));
    }
    windows.RemoveLoading();
    Frames(1);
    EXPECT_FALSE(IsOpen("UIFormLoading"));
    EXPECT_EQ(windows.FindMainMenu(), nullptr) << "no main menu in this scene";
  }
  EXPECT_EQ(qb::IServiceWindows::Get(), nullptr);
}

TEST_F(ServiceWindowsTest, TheMainMenuIsFoundOnceItsSceneIsLoaded) {
  qb::ServiceWindows windows;
  // The scene has to be registered before LoadScene can find it by name.
  qb::ShellScenes::Register();
  qb::RemoteConfig::GetInstance()->Load();
  engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kMainScene));
  Frames(2);
  EXPECT_NE(windows.FindMainMenu(), nullptr);
}
