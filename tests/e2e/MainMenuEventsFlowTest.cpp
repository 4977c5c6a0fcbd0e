// The main menu over the real live-event models, as the game installs them: a tutorial of the
// start-up queue hands the menu over to its page, and the queue's prompts open with what they
// need to know.
#include "events/menu/MainMenuEventModels.h"

#include "ShellWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "events/cards/CardSystem.h"
#include "events/challenge/ChallengeSystem.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/drill/DrillSystem.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/race/UnicornSystem.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/prompts/UIFormNewLevel.h"
#include "screens/prompts/UIFormRateus.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::MainScrollerController;
using qb::UIFormMainMenu;
using Keys = qb::PopupFormNames;

// Runs the main menu scene with the real event systems behind it. SetUp loads them and hands them
// to the menu, Open starts the scene at a chosen top level, and the tests then step frames and
// look at the start-up queue.
class MainMenuEventsFlowTest : public e2etest::ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    // Cleared before loading as well as in TearDown, so leftovers of another test in this process
    // can't decide which prompts are queued.
    ResetModels();
    qb::ShellScenes::Register();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::GetInstance()->Load();
    qb::RunDataManager::GetInstance()->Load();
    // The start-up's steps 20 and 35.
    qb::DailyTaskSystem::GetInstance()->Load();
    qb::ChallengeSystem::GetInstance()->Load();
    qb::UnicornSystem::GetInstance()->Load();
    qb::LeaderboardSystem::GetInstance()->Load();
    qb::DrillSystem::GetInstance()->Load();
    qb::CardSystem::GetInstance()->Load();
    // The menu gets a pointer to a member of this fixture, so the models must be installed before
    // the scene opens and taken out before the fixture is destroyed.
    qb::IMainMenuEvents::Install(&models);
  }
  void TearDown() override {
    qb::IMainMenuEvents::Install(nullptr);
    qb::CustomSceneManager::ResetForTests();
    ShellWindowTest::TearDown();
    ResetModels();
    qb::VantSdk::Reset();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::ResetForTests();
    qb::RunDataManager::ResetForTests();
  }
  static void ResetModels() {
    qb::CardSystem::ResetForTests();
    qb::ChallengeSystem::ResetForTests();
    qb::DailyTaskSystem::ResetForTests();
    qb::DrillSystem::ResetForTests();
    qb::UnicornSystem::ResetForTests();
    qb::LeaderboardSystem::ResetForTests();
  }
  // The level is set before the scene loads because the start-up queue is worked out from it on
  // entry. The function is void, as gtest's fatal assertions demand, so the results come back
  // through pager and home.
  void Open(int topLevel) {
    qb::UserManager::GetInstance()->SetTopLevelId(topLevel);
    engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kMainScene));
    Frames(2);
    pager = engine::GameObject::Find("pager")->GetComponent<MainScrollerController>();
    ASSERT_NE(pager, nullptr);
    home = dynamic_cast<UIFormMainMenu*>(pager->Page(MainScrollerController::kHomePage));
    ASSERT_NE(home, nullptr);
  }
  // Counts 60 frames to a second and adds one so that the last frame is past the limit: 0.5 gives
  // 31 frames, 0.2 gives 13.
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

  qb::MainMenuEventModels models;
  MainScrollerController* pager = nullptr;
  UIFormMainMenu* home = nullptr;
};

}  // namespace

// The queue holds a single key here: neither the level-start window nor the map scroll is queued
// beside the tutorial, which is why no UIFormStandby is open at the end.
TEST_F(MainMenuEventsFlowTest, TheCardTutorialTurnsTheMenuToTheCardPageWhichGivesTheTouchBack) {
  Open(40);
  EXPECT_EQ(home->PopupStack(), std::vector<std::string>{Keys::cardSet});
  EXPECT_FALSE(pager->IsTouchEnable());
  Seconds(1.1f);
  EXPECT_EQ(pager->curIdx(), 3);
  EXPECT_FALSE(home->IsUpDatePopUp()) << "the queue handed the menu over";
  EXPECT_TRUE(home->PopupStack().empty());
  Seconds(0.6f);
  EXPECT_TRUE(pager->IsTouchEnable()) << "the page, with no tutorial of its own yet, lets the player go on";
  EXPECT_FALSE(IsOpen("UIFormStandby"));
}

TEST_F(MainMenuEventsFlowTest, ALaterEntryAtAMilestoneAsksForARatingThenTellsOfTheNewLevels) {
  qb::GameData::enterMapTimes = 1;  // the run's first entry was earlier
  qb::GameData::isUnlockNewLevel = true;
  qb::UserManager::GetInstance()->IsRankTeach(true);
  qb::UserManager::GetInstance()->LastMaxLv(800);  // told of the levels up to 800
  Open(36);
  // The stack is run from its back: rateus opens first, newLevel follows, and standby at the front
  // would come last.
  EXPECT_EQ(home->PopupStack(), (std::vector<std::string>{Keys::standby, Keys::moveScrollView, Keys::challengeOpen,
                                                          Keys::dailyTask, Keys::newLevel, Keys::rateus}));
  Seconds(1.1f);
  auto* rate = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormRateus>();
  ASSERT_NE(rate, nullptr);
  EXPECT_FALSE(rate->isStting) << "asked by the game, not from the settings";
  // Top level 36 is the one to play next, so the milestone is 36 - 1 = 35.
  EXPECT_EQ(rate->topLv, 35) << "at the level just passed";
  Seconds(0.5f);
  EXPECT_EQ(home->PopupStack().back(), Keys::newLevel) << "the runner waits while a prompt is open";
  // Removing the window is what lets the runner take the next key; 13 frames later newLevel must
  // be on screen.
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormRateus>(qb::UI_Manager::GetInstance());
  Seconds(0.2f);
  EXPECT_NE(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormNewLevel>(), nullptr);
}
