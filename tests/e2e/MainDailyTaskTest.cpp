// The daily-task board on the home page as a player meets it: the shipped "mainScene" over a
// player record whose won level left progress to show; the board fills its bar, pays the task in
// the save that clears the progress, pops in the next task, pays the gift box after the seventh
// and turns to its done side; below level 8 it is locked and at level 8 it dissolves open. Its
// headless pictures are checked by pixels.
#include "events/dailytask/MainDailyTask.h"

#include <gmock/gmock.h>

#include <type_traits>

#include "MenuFixture.h"
#include "engine_sdl/SceneFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/SdkBridge.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/dailytask/DailyTaskSystem.h"
#include "events/dailytask/UIFormDailyTask.h"
#include "scene/AssetManager.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/cover/ShellScenes.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::DailyTaskSystem;
using qb::ItemType;
using qb::MainDailyTask;
using Keys = qb::PopupFormNames;

// Design points (from the top-left) on the board: its face beside the task icon, and the first
// marker.
constexpr int kFaceX = 200, kFaceY = 160;

// Drives the home page's daily-task board by game time: a test writes progress into the model with
// WonLevel, opens the menu with OpenBoard, then steps frames and reads the board's widgets. The
// order matters, because the board takes its opening state from the model and record when the menu
// opens. The model is a singleton, so it is reset before and after each test. Tests that ask
// whether the start-up queue has moved must first note the popup stack's size in stackAtOpen.
class MainDailyTaskTest : public e2etest::MenuTest {
 protected:
  // The model is dropped before Load, so the test starts on a new instance rather than one left by
  // an earlier test in the same process. The tables are loaded ahead of it.
  void SetUp() override {
    MenuTest::SetUp();
    qb::RunDataManager::GetInstance()->Load();
    DailyTaskSystem::ResetForTests();
    Model().Load();
  }
  // The model goes before the base fixture takes down the rest. Clearing the bridge last undoes
  // the desktop SDK that the video test installs; otherwise later tests would run with an SDK
  // present.
  void TearDown() override {
    DailyTaskSystem::ResetForTests();
    MenuTest::TearDown();
    engine::SdkBridge::Install(nullptr);
  }
  static DailyTaskSystem& Model() { return *DailyTaskSystem::GetInstance(); }
  static qb::UserManager& Record() { return *qb::UserManager::GetInstance(); }
  // The day's chain (the first chain), at a task with progress, and a won level that adds won.
  static void WonLevel(int top, int task, int progress, int won) {
    // The refresh comes before the two setters, so the task and progress chosen by the test are
    // the ones that stand. The won amount is added last, on top of them: with 20 and 15 the board
    // can still open at 20 and then fill from there.
    Record().SetTopLevelId(top);
    Model().CheckDailyTaskRefresh(top, false);
    Model().SetRoundProgress(task);
    Model().SetTaskProgress(progress);
    Model().AddTaskProgress(won);
  }
  // The main menu opened at a top level; the board set up.
  void OpenBoard(int top) {
    Open(top);
    ASSERT_TRUE(home->uIFormDailyTask);
    // Looked up anew at each opening, since a test may open the menu more than once and must not
    // go on with the board of an earlier menu.
    board = home->uIFormDailyTask->GetComponent<MainDailyTask>();
    ASSERT_NE(board, nullptr);
  }
  int Count(ItemType type) const { return Record().GetItemCount(type); }
  std::string Progress() const { return board->progressNum->text(); }
  static qb::UIFormItemGet* RewardWindow() { return qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormItemGet>(); }
  // Steps until the reward window is open (at most s seconds), then closes it as its claim does.
  void CloseRewardWindow(float s = 1.5f) {
    // At 60 frames a second the default 1.5 s gives at most 90 frames. The loop stops on the first
    // frame that has the window, so the waits that follow in a test count from its opening and not
    // from a fixed time.
    for (int i = 0; i < static_cast<int>(s * 60) && !RewardWindow(); ++i) Frames(1);
    ASSERT_NE(RewardWindow(), nullptr);
    RewardWindow()->Close(true);
    Frames(1);
  }
  std::string MarkerSprite(int k) const {
    // A marker without a sprite yields an empty name, so a comparison fails with a readable
    // message instead of following a null pointer.
    const auto& sprite = board->taskImage[static_cast<size_t>(k)]->sprite();
    return sprite ? sprite->name() : "";
  }
  // Calls the handler directly with blank pointer data, so hit testing and whatever lies over the
  // button play no part. The asserts leave only this helper, not the calling test.
  static void Click(qb::UI_EventExtend* button) {
    engine::PointerEventData data;
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->OnClick);
    button->OnClick(data);
  }
  // The runner of the start-up queue has taken its first key.
  bool QueueStarted() const { return home->PopupStack().size() < stackAtOpen; }
  // Reads the dissolve amount of the locked face's material: 1 is the whole face, and values
  // between 0 and 1 are a face part-way through dissolving.
  static float Dissolve(const MainDailyTask& b) {
    return b.dailyTaskBoardLocked->GetComponent<engine::Image>()->material()->GetFloat(engine::Dissolve::kProperty);
  }

  MainDailyTask* board = nullptr;
  // To be set right after OpenBoard. Left at 0 it makes QueueStarted false for good, as an
  // unsigned size cannot be below 0.
  size_t stackAtOpen = 0;
};

using MainDailyTaskWindowTest = sdltest::InWindow<MainDailyTaskTest>;

}  // namespace

TEST_F(MainDailyTaskTest, RewardCountsAndTheFlightPath) {
  const struct {
    int count;
    const char* text;
  } counts[] = {{1, ""}, {0, ""}, {2, "x2"}, {30, "x30"}};
  // A count is written only above one: 2 gives x2, while 1 and 0 give no text.
  for (const auto& c : counts) EXPECT_EQ(MainDailyTask::RewardCountText(c.count), c.text) << c.count;

  std::vector<engine::Vec3> path = MainDailyTask::FlightPath({0, 0, 0}, {400, 300, 0}, 100);
  ASSERT_EQ(path.size(), 100u);
  EXPECT_EQ(path.front(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(path.back(), (engine::Vec3{400, 300, 0}));
  // It first rises towards the first control point (1.2 units up), then dips towards the second
  float highest = 0;
  // The end point is the highest allowed: the 0.01 over 300 is only room for float rounding, so a
  // curve that overshoots its target fails.
  for (const auto& p : path) highest = std::max(highest, p.y);
  EXPECT_GT(path[10].y, 0);
  EXPECT_LT(highest, 300.01f);
}

TEST_F(MainDailyTaskTest, AWonLevelFillsTheBarPaysTheTaskInTheSaveAndPopsInTheNext) {
  WonLevel(12, 0, 20, 15);  // 20 of 30 dark-blue bubbles, and a level that cleared 15
  qb::IUIFormItemGet::Items reward = Model().GetTaskReward(0);
  ASSERT_EQ(reward.size(), 1u);
  // Read before the menu opens, because the board pays by itself about a second later and the
  // count would then already hold the reward.
  int before = Count(reward[0].first);
  OpenBoard(12);
  stackAtOpen = home->PopupStack().size();
  EXPECT_EQ(Progress(), "20/30") << "the state from before the won level";
  EXPECT_FLOAT_EQ(board->taskBar->value(), 20 / 30.0f);
  EXPECT_EQ(MarkerSprite(0), "task_day_current");
  EXPECT_EQ(MarkerSprite(1), "task_day_next");
  auto picture = Picture("daily_task_board_current");
  ASSERT_TRUE(picture);
  engine::Color face = picture->GetPixel(kFaceX, kFaceY);
  EXPECT_GT(face.r, 0.9f);
  EXPECT_GT(face.g, 0.8f);
  EXPECT_LT(face.b, face.g) << "the cream face of the board";

  // The times below add up from the opening. The payment is made by 1 s, then the bar fills from
  // 20/30 at a whole bar a second, which takes about 0.33 s. So at 1.15 s it is still between 20
  // and 30, at 1.4 s it is full, and by 2.2 s the reward window is open. The 35 bubbles reached
  // show as 30/30, capped at the goal.
  Seconds(1);
  EXPECT_EQ(Count(reward[0].first), before + reward[0].second) << "paid with the save that clears the progress";
  EXPECT_EQ(Model().GetTaskProgressDelta(), 0);
  EXPECT_EQ(Model().GetRoundProgressDelta(), 0);
  Seconds(0.15f);
  int filling = std::stoi(Progress());
  EXPECT_GT(filling, 20) << "a whole bar a second";
  EXPECT_LT(filling, 30);
  Seconds(0.25f);
  EXPECT_EQ(Progress(), "30/30");
  EXPECT_EQ(RewardWindow(), nullptr) << "the reward flies first";
  Seconds(0.8f);
  ASSERT_NE(RewardWindow(), nullptr);
  // The same count as before the window opened: a second payment by the window would show here.
  EXPECT_EQ(Count(reward[0].first), before + reward[0].second) << "the window only shows what was paid";
  EXPECT_FALSE(QueueStarted());
  CloseRewardWindow();
  EXPECT_EQ(Progress(), "0/15") << "the next task pops in";
  EXPECT_EQ(MarkerSprite(0), "task_day_done");
  EXPECT_EQ(MarkerSprite(1), "task_day_current");
  EXPECT_FALSE(Shown(board->taskText[0]));
  // Together with the frame stepped in CloseRewardWindow this is just over 0.5 s, short of the 0.6
  // s wait; the next 0.2 s takes it past.
  Seconds(0.5f);
  EXPECT_FALSE(QueueStarted()) << "the queue waits 0.6 s for the new task";
  Seconds(0.2f);
  EXPECT_TRUE(QueueStarted());
}

TEST_F(MainDailyTaskTest, TheSeventhTaskPaysTheGiftBoxAndTheBoardTurnsToItsDoneSide) {
  // Tasks count from 0, so 6 is the seventh. One level of two was passed before, and the won one
  // completes it.
  WonLevel(12, 6, 1, 1);  // the last task: pass 2 levels
  qb::IUIFormItemGet::Items reward = Model().GetTaskReward(6);
  int coins = Count(ItemType::Golds), vortex = Count(ItemType::VortexBall), colourful = Count(ItemType::ColourfulBall);
  OpenBoard(12);
  stackAtOpen = home->PopupStack().size();
  Seconds(1);
  // The first box ever: 100 coins and one of each booster, paid with the task in one save
  int taskCoins = reward[0].first == ItemType::Golds ? reward[0].second : 0;
  // The task's own reward may be of a kind that is also in the box, so its amount is added where
  // the kinds match. If the task pays one vortex ball, for example, that count rises by 2.
  EXPECT_EQ(Count(ItemType::Golds), coins + taskCoins + 100);
  EXPECT_EQ(Count(ItemType::VortexBall), vortex + 1 + (reward[0].first == ItemType::VortexBall ? reward[0].second : 0));
  EXPECT_EQ(Count(ItemType::ColourfulBall), colourful + 1 + (reward[0].first == ItemType::ColourfulBall ? reward[0].second : 0));
  EXPECT_TRUE(Model().GetHasFinishFirstTask());
  CloseRewardWindow();  // the task's reward
  EXPECT_FALSE(Shown(board->icon_gift)) << "the box flies from the gift icon";
  CloseRewardWindow();  // the box
  EXPECT_FALSE(QueueStarted());
  Seconds(1.6f);
  EXPECT_TRUE(board->isFinishTask);
  EXPECT_TRUE(Shown(board->daily_task_board_cd_ad2));
  EXPECT_TRUE(Shown(board->daily_task_board_cd_ad));
  EXPECT_TRUE(Shown(board->btn_ad_loading)) << "no video without the SDK";
  // Only the shape is checked, as a running countdown has no fixed value to compare with.
  EXPECT_THAT(board->tb_cd2->text(), ::testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
  EXPECT_TRUE(QueueStarted());
  auto picture = Picture("daily_task_board_done");
  ASSERT_TRUE(picture);
  engine::Color panel = picture->GetPixel(kFaceX - 30, kFaceY + 40);
  // On the cream face red is above 0.9 and green is close to it, so a clear lead of green over red
  // tells the done side from the current one.
  EXPECT_GT(panel.g, panel.r + 0.15f) << "the green countdown panel";
}

TEST_F(MainDailyTaskTest, TheDoneSideWaitsForAVideoAndAWatchedOneDrawsANewChain) {
  engine::SdkBridge::Install(std::make_unique<engine::DesktopSdk>());
  qb::VantSdk::Instance().Init();
  // Set before the board opens, so that its first question about a video is answered with no.
  engine::Settings::Set("sdk.rewardAdReady", false);
  // Progress 7 lies past the last task, number 6, which is how the model holds a finished chain.
  WonLevel(12, 7, 0, 0);  // the chain done
  OpenBoard(12);
  EXPECT_TRUE(board->isFinishTask);
  EXPECT_TRUE(Shown(board->btn_ad_loading));
  EXPECT_FALSE(Shown(board->btn_ad));
  engine::Settings::Set("sdk.rewardAdReady", true);
  // The video is ready from here on, yet the button stays hidden until the next question at 3 s:
  // not yet at 2.5 s, shown at 3.1 s.
  Seconds(2.5f);
  EXPECT_FALSE(Shown(board->btn_ad)) << "asked again every 3 s";
  Seconds(0.6f);
  EXPECT_TRUE(Shown(board->btn_ad));
  EXPECT_FALSE(Shown(board->btn_ad_loading));

  // Sent by hand in place of a video played to its end; the board answers by starting again at the
  // first task.
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshDailyTaskAd);
  Frames(1);
  EXPECT_FALSE(board->isFinishTask);
  EXPECT_EQ(Model().GetRoundProgress(), 0);
  EXPECT_TRUE(Shown(board->dailyTaskBoard));
  EXPECT_EQ(Progress(), "0/30");
  EXPECT_EQ(MarkerSprite(0), "task_day_current");
}

TEST_F(MainDailyTaskTest, BelowLevelEightTheBoardIsLockedAndAtEightItDissolvesOpen) {
  OpenBoard(7);
  stackAtOpen = home->PopupStack().size();
  EXPECT_TRUE(Shown(board->dailyTaskBoardLocked));
  EXPECT_FALSE(Shown(board->dailyTaskBoard));
  auto locked = Picture("daily_task_board_locked");
  ASSERT_TRUE(locked);
  engine::Color grey = locked->GetPixel(kFaceX, kFaceY);
  // A grey has nearly equal channels, so the spread between the largest and the smallest is
  // measured instead of one colour.
  EXPECT_LT(std::max({grey.r, grey.g, grey.b}) - std::min({grey.r, grey.g, grey.b}), 0.12f) << "the grey locked face";
  Seconds(1.1f);
  EXPECT_TRUE(QueueStarted()) << "level 7 calls back at once";
  EXPECT_EQ(Model().GetUnlockPro(), 0);

  WonLevel(8, 0, 0, 0);
  OpenBoard(8);
  Seconds(1.05f);
  // Level 8 is noted as unlocked as soon as the window is up, before the face dissolves. The last
  // visit of this test relies on it to skip the unlock.
  EXPECT_EQ(Model().GetUnlockPro(), 8);
  auto* window = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormDailyTask>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isLock);
  // Counted from this press, the window is gone by 0.6 s, the face is part-way dissolved at 1.2 s,
  // hidden by 2.4 s, and its material is back at 1 by 3.1 s.
  Click(window->btnPlay.Get());
  Seconds(0.6f);
  EXPECT_EQ(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormDailyTask>(), nullptr);
  EXPECT_EQ(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>(), nullptr) << "locked, play only closes";
  Seconds(0.6f);
  EXPECT_TRUE(Shown(board->dailyTaskBoard)) << "the board lies under the dissolving face";
  EXPECT_TRUE(Shown(board->dailyTaskBoardLocked));
  EXPECT_GT(Dissolve(*board), 0.2f);
  EXPECT_LT(Dissolve(*board), 0.8f);
  auto dissolving = Picture("daily_task_board_unlocking");
  ASSERT_TRUE(dissolving);
  Seconds(1.2f);
  EXPECT_FALSE(Shown(board->dailyTaskBoardLocked));
  Seconds(0.7f);
  EXPECT_FLOAT_EQ(Dissolve(*board), 1) << "the material is whole again for the next time";

  // The next visit finds the board open, without the unlock
  OpenBoard(8);
  EXPECT_FALSE(Shown(board->dailyTaskBoardLocked));
  EXPECT_TRUE(Shown(board->dailyTaskBoard));
  // Longer than the 1.05 s after which the first visit had its window, so a repeated unlock would
  // be seen.
  Seconds(1.2f);
  EXPECT_EQ(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormDailyTask>(), nullptr);
}

TEST_F(MainDailyTaskTest, TheWindowSlidesInShowsItsHintOnceAndPlayStartsTheTopLevel) {
  // The third task at 10 of 50 with nothing newly won, so no payment or reward window gets in the
  // way.
  WonLevel(12, 2, 10, 0);
  OpenBoard(12);
  Seconds(2.5f);
  // The start-up queue's level-start window, closed
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
  Seconds(0.5f);
  Click(board->dailyTaskBoard->GetComponent<qb::UI_EventExtend>());
  auto* window = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormDailyTask>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(board->gameObject()->activeSelf()) << "the home board hides while its window is open";
  Frames(3);
  EXPECT_EQ(window->title->transform()->parent(), window->dailyTaskBoard->transform()) << "tied to the board's slots";
  Seconds(1.1f);
  EXPECT_TRUE(Model().GetHasShowGuideToday());
  ASSERT_NE(window->btnPlay->transform()->Find("hint"), nullptr) << "the hint after a day's refresh";
  EXPECT_EQ(window->uIFormDailyTask->progressNum->text(), "10/50");
  auto picture = Picture("UIFormDailyTask");
  ASSERT_TRUE(picture);
  auto boardArt = engine::SpriteAtlas::Find("Art/cards", "task_board");
  ASSERT_TRUE(boardArt);
  // The art is sampled a tenth across and halfway down, and the screen at 120, 620, where that
  // part of the board lies when the window has slid in.
  engine::Color art = boardArt->texture()->GetPixel(boardArt->rect().x + boardArt->rect().width / 10,
                                                     boardArt->rect().y + boardArt->rect().height / 2);
  EXPECT_LT(Distance(picture->GetPixel(360 - 240, 640 - 20), art), 0.2f) << "the board's art at its left edge";

  Click(window->btnClose.Get());
  Seconds(0.6f);
  EXPECT_EQ(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormDailyTask>(), nullptr);
  EXPECT_TRUE(board->gameObject()->activeSelf());
  EXPECT_TRUE(board->isTouchEnable);

  // The second opening shows no hint; play holds the queue and opens the level-start window
  Click(board->dailyTaskBoard->GetComponent<qb::UI_EventExtend>());
  window = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormDailyTask>();
  ASSERT_NE(window, nullptr);
  Seconds(1.1f);
  EXPECT_EQ(window->btnPlay->transform()->Find("hint"), nullptr);
  // Pressed twice in a row, as a quick double tap would; the queue must still be held and the
  // level-start window come at its usual time.
  Click(window->btnPlay.Get());
  Click(window->btnPlay.Get());
  EXPECT_TRUE(home->GetRunning());
  Seconds(0.5f);
  EXPECT_EQ(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>(), nullptr);
  Seconds(0.1f);
  auto* standby = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>();
  ASSERT_NE(standby, nullptr) << "0.55 s after play";
  // At 0.75 s after play the queue is released again, once the level-start window is up.
  Seconds(0.15f);
  EXPECT_FALSE(home->GetRunning());
  // The message is evaluated only on failure, so front is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MainDailyTaskTest, OpenedByTheQueueByNameTheWindowGivesTheQueueBackWhenItCloses) {
  WonLevel(12, 2, 10, 0);
  OpenBoard(12);
  Seconds(2.5f);
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
  Seconds(0.5f);
  // Both ways out of the window must release the queue, which is marked as running by hand in each
  // pass; only play may leave the level-start window behind.
  for (bool play : {false, true}) {
    SCOPED_TRACE(play);
    // As the start-up queue opens it when the home page has no board to open it from.
    home->SetRunning(true);
    auto* window = qb::UI_Manager::GetInstance()->CreateAndAddWindowByName<qb::UIFormDailyTask>(
        Keys::dailyTask, qb::UI_ManagerEx::kPopupLayer, qb::UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(window, nullptr);
    Seconds(0.1f);
    Click(play ? window->btnPlay.Get() : window->btnClose.Get());
    // Long enough for play's slower path, where the level-start window comes at 0.55 s and the
    // queue is released after it.
    Seconds(0.8f);
    EXPECT_EQ(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormDailyTask>(), nullptr);
    EXPECT_FALSE(home->GetRunning());
    EXPECT_EQ(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>() != nullptr, play);
    qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
    Seconds(0.5f);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MainDailyTaskWindowTest, TheBoardAndItsWindowDrawInAWindowAsHeadless) {
  WonLevel(12, 2, 10, 0);
  OpenBoard(12);
  Seconds(2.5f);
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
  Seconds(0.5f);
  // This local picture hides the fixture's home page of the same name for the rest of the test.
  auto home = platform->RenderAndRead();
  ASSERT_TRUE(home);
  engine::Color face = home->GetPixel(kFaceX, kFaceY);
  EXPECT_GT(face.r, 0.9f);
  EXPECT_LT(face.b, face.g) << "the cream face of the board";
  Click(board->dailyTaskBoard->GetComponent<qb::UI_EventExtend>());
  Seconds(1.2f);
  auto window = platform->RenderAndRead();
  ASSERT_TRUE(window);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormDailyTask_window.png"));
  // Drawn with no Seconds or Frames call since the window was read back, so both pictures show the
  // same moment and can be compared point by point. The tolerance leaves room for small
  // differences between the two renderers.
  auto headless = Picture("UIFormDailyTask_headless");
  ASSERT_TRUE(headless);
  for (auto [x, y] : {std::pair{120, 620}, std::pair{360, 900}, std::pair{360, 300}})
    EXPECT_LT(Distance(window->GetPixel(x, y), headless->GetPixel(x, y)), 0.15f) << x << ", " << y;
}
