// The main menu as a later launch opens it: the shipped "mainScene" template over a fresh
// player record at a chosen top level, with the pager, the tab bar, the home page, its map and
// its start-up queue; headless pictures are written to screenshots/main_menu_*.png.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ShellWindowFixture.h"
#include "events/EventModels.h"
#include "corelib/asset/AssetRefManager.h"
#include "corelib/tutor/UI_TutorManager.h"
#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCardGet.h"
#include "events/cards/UIFormCardSet.h"
#include "services/data/CardGroupConfig.h"
#include "events/menu/MainMenuEventModels.h"
#include "MenuFixture.h"
#include "board/pack/LevelManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/SdkBridge.h"
#include "engine_sdl/SceneFixture.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/fakes/FakeEventSystems.h"
#include "screens/prompts/UIFormNewLevel.h"
#include "screens/prompts/UIFormNewUpdate.h"
#include "screens/prompts/UIFormRateus.h"
#include "screens/mainmenu/FlickSnap.h"
#include "screens/mainmenu/MainIconScrollerController.h"
#include "screens/mainmenu/SaveloginIcon.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/Top_ui.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/map/Btn_play_lv.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/map/LevelButton.h"
#include "screens/map/ScrollerController.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shell/ServiceWindows.h"
#include "services/data/GameData.h"
#include "services/record/FormType.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::MainScrollerController;
using qb::UIFormMainMenu;
using Keys = qb::PopupFormNames;

// Design points (from the top-left) of the layout: the tab icons' centre row, the top bar's
// coin, the play button's centre.
constexpr int kTabIconY = 1280 - 113 - 75;
constexpr int kCoinX = 44, kTopY = 65;
// Works out at 922 from the top, and kTabIconY above at 1092.
constexpr int kPlayY = 1280 - 113 - 150 - 95;

// Shared by the tests that open the home page: helpers to end the start-up queue, to reach the
// map's buttons and to compare points of a picture with texels of the atlases. Since Open replaces
// the scene, Map and Button look everything up afresh through home.
class MainMenuTest : public e2etest::MenuTest {
 protected:
  // The start-up queue's last window, the level-start window, closed (and the queue over).
  void CloseStandby() {
    // By then the queue should have reached its last key; if it has not, the null check below
    // stops this helper.
    Seconds(2.5f);
    auto* standby = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>();
    ASSERT_NE(standby, nullptr);
    standby->btn_close->onClick().Invoke();
    qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
    Seconds(0.5f);
  }
  qb::ScrollerController* Map() const { return home->scrollerController.Get(); }
  // Null while the level's cell is not built, which is how the tests tell that a level is out of
  // view.
  qb::LevelButton* Button(int level) const { return Map()->ShowRoadGift(level); }
  // An unset image counts as not shown. An image under a hidden parent does too, because the whole
  // hierarchy is asked.
  static bool Shown(const engine::Handle<engine::Image>& image) { return image && image->gameObject()->activeInHierarchy(); }
  int Coins() const { return qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::Golds); }
  // u and v are fractions of the sprite, with v running down from the top, and must stay below 1:
  // at width 100, u = 0.5 reads column 50 and u = 1 would read the column just past the sprite.
  // The rect's offset is added because the sprite is a part of a larger texture.
  static engine::Color MapTexel(const char* atlas, const char* sprite, float u, float v) {
    auto s = engine::SpriteAtlas::Find(atlas, sprite);
    // No sprite of that name: the comparison goes on with a clear colour instead of following a
    // null pointer.
    if (!s) return engine::Color::Clear();
    return s->texture()->GetPixel(s->rect().x + static_cast<int>(u * s->rect().width), s->rect().y + static_cast<int>(v * s->rect().height));
  }
  // The bars and the play button over the map.
  static void ExpectHomePage(const engine::Bitmap& picture) {
    ExpectColour(picture, 540, kTabIconY, MapTexel("Art/map", "tab_cards_small", 0.5f, 0.5f), "tab bar");
    ExpectColour(picture, 360, kTabIconY - 22, MapTexel("Art/map", "tab_home_big", 0.5f, 0.5f), "selected tab");
    ExpectColour(picture, kCoinX, kTopY, MapTexel("Art/ui", "icon_coin", 0.5f, 0.5f), "top bar");
    // The sprite is taken as 340 by 150 about (360, kPlayY). The point lies 110 left of and 38
    // below the centre, which is 170 - 110 = 60 across and 75 + 38 = 113 down in the sprite.
    ExpectColour(picture, 250, kPlayY + 38, MapTexel("Art/map", "playbtn_base", 60 / 340.0f, 113 / 150.0f), "play button");
  }
  // The colour at a design point (from the top-left) is within the tolerance of the expected one.
  static void ExpectColour(const engine::Bitmap& image, int x, int y, engine::Color expected, const char* what) {
    EXPECT_LT(Distance(image.GetPixel(x, y), expected), 0.15f) << what << " at " << x << ", " << y;
  }

};

using MainMenuWindowTest = sdltest::InWindow<MainMenuTest>;

}  // namespace

// Level 8 gets two stars in the record before the menu opens, which makes 8 a passed level, 9 the
// current one and 10 a locked one, with all three buttons in view together.
TEST_F(MainMenuTest, TheMenuOpensOnTheHomePageWithTheMapOnTheTopLevel) {
  Open(9, {{8, 2}});
  EXPECT_EQ(pager->curIdx(), MainScrollerController::kHomePage);
  EXPECT_EQ(pager->scroller()->ActiveCellViews().size(), 5u) << "every page is built once";
  // the top level lies at the scene's offset down the view
  qb::ScrollerController* map = Map();
  int cell = qb::ScrollerController::DataIndexOfLevel(9);
  EXPECT_FLOAT_EQ(map->scroller()->ScrollPosition(), map->scroller()->JumpPosition(cell, map->scrollerOffset, map->LevelCellOffset(9), true));
  EXPECT_LE(map->scroller()->CreatedCellCount(), 4) << "only the cells in view are built";
  ASSERT_NE(Button(9), nullptr);
  EXPECT_TRUE(Button(9)->map_new_level->gameObject()->activeSelf());
  EXPECT_FALSE(Button(8)->map_new_level->gameObject()->activeSelf());
  // two stars on level 8; level 10 is locked without stars
  EXPECT_TRUE(Shown(Button(8)->stars[0]) && Shown(Button(8)->stars[1]) && Shown(Button(8)->greyStars[2]));
  EXPECT_FALSE(Shown(Button(8)->stars[2]));
  qb::LevelButton* locked = Button(10);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(Shown(locked->lvbase_unlock));
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(Shown(locked->stars[n]) || Shown(locked->greyStars[n]));
  EXPECT_EQ(home->btn_play_lv->tb_nowlv->text(), "Level 9");
}

// Checks both sides of TopUIClick: a refused turn returns false and does not run its callback, an
// accepted one returns true and runs it once on arrival.
TEST_F(MainMenuTest, TheTabBarPlacesTheSelectedTabAndTurnsOnlyToAnotherPage) {
  Open(3);
  qb::Top_ui* tabs = pager->topUi();
  ASSERT_EQ(tabs->bigIconPosx.size(), 5u);
  // Five tabs, 120 apart and centred: -240, -120, 0, 120, 240, which puts home, page 2, at 0.
  for (int t = 0; t < 5; ++t) EXPECT_FLOAT_EQ(tabs->bigIconPosx[t], -240 + 120 * t);
  EXPECT_FLOAT_EQ(tabs->selectedUnder->anchoredPosition().x, 0) << "placed at once on the home tab";
  int refused = 0;
  // Page 2 is already showing; -1 and 5 lie just outside the pages 0 to 4.
  for (int idx : {2, -1, 5}) EXPECT_FALSE(pager->TopUIClick(idx, [&] { ++refused; })) << idx;
  int arrived = 0;
  EXPECT_TRUE(pager->TopUIClick(4, [&] { ++arrived; }));
  EXPECT_FALSE(pager->TopUIClick(0, [&] { ++refused; })) << "a turn under way";
  Seconds(0.5f);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(pager->curIdx(), 4);
  EXPECT_FLOAT_EQ(tabs->selectedUnder->anchoredPosition().x, 240);
  EXPECT_FALSE(tabs->buttons[4]->gameObject()->activeSelf()) << "the selected tab takes no tap";
}

TEST_F(MainMenuTest, ADragTurnsOrSnapsBackByItsLengthAndSpeed) {
  Open(3);
  auto* snap = engine::GameObject::Find("pager")->GetComponent<qb::FlickSnap>();
  // The cases run on from one another, beginning at page 2: -4 in 30 frames is too short and stays
  // at 2; -6 moves to 3; -1 in just 9 frames is a flick, to 4; 8 goes back to 3; and 300 still
  // turns by one page, to 2.
  const struct {
    float dx;
    int frames;  // the drag's length in time
    int expected;
  } cases[] = {{-4, 30, 2}, {-6, 30, 3}, {-1, 9, 4}, {8, 30, 3}, {300, 30, 2}};
  for (const auto& c : cases) {
    engine::PointerEventData data;
    data.position = {360, 600};
    snap->OnBeginDrag(data);
    Frames(c.frames);
    data.position.x += c.dx;
    snap->OnEndDrag(data);
    EXPECT_FALSE(pager->IsTouchEnable()) << "no touch while snapping";
    Seconds(0.5f);
    EXPECT_EQ(pager->curIdx(), c.expected) << c.dx;
  }
  // the edges snap back
  ASSERT_TRUE(pager->TopUIClick(0, nullptr));
  Seconds(0.5f);
  EXPECT_EQ(snap->TargetPage(0, 50, 1), 0);
  EXPECT_EQ(snap->TargetPage(4, -50, 1), 5) << "clamped to the last page when the drag ends";
}

// Two keys are queued at top level 5. moveScrollView, at the back, runs first and plays the
// button's animation; standby then opens the level-start window, and the touch comes back.
TEST_F(MainMenuTest, TheFirstEntryPlaysThePlayButtonsShowThenFinishesTheQueueWithTouchOn) {
  Open(5);
  EXPECT_EQ(home->PopupStack(), (std::vector<std::string>{Keys::standby, Keys::moveScrollView}));
  EXPECT_FALSE(pager->IsTouchEnable());
  Seconds(1.1f);
  EXPECT_TRUE(home->GetRunning()) << "the play button's show holds the queue";
  EXPECT_EQ(home->btn_play_lv->map_lv_btn->animationName(), "show");
  Seconds(1.2f);
  EXPECT_EQ(home->btn_play_lv->map_lv_btn->animationName(), "stand");
  EXPECT_TRUE(home->PopupStack().empty());
  auto* standby = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>();
  ASSERT_NE(standby, nullptr) << "the level-start window opens last";
  EXPECT_EQ(standby->levelId, 5);
  EXPECT_FALSE(home->IsUpDatePopUp());
  EXPECT_TRUE(pager->IsTouchEnable());
  EXPECT_TRUE(Map()->isScrollerScrolled) << "no intro scroll below top level 6";
}

// getRoad runs first and adds the gift to the record; roadMove then scrolls up to the next gift at
// level 32 and back down to 25; the level-start window comes last.
TEST_F(MainMenuTest, ReachingLevelTwentyFiveGrantsTheRoadGiftThenShowsTheNextGiftAndComesBack) {
  // Has to be set before Open, as the queue is filled on entry.
  qb::GameData::isUnlockNewLevel = true;
  Open(25);
  // Read after Open and before the first second passes, so the difference is the gift alone.
  int coins = Coins();
  int vortex = qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::VortexBall);
  EXPECT_THAT(home->PopupStack(), testing::ElementsAre(Keys::standby, Keys::moveScrollView, Keys::roadMove, Keys::getRoad));
  EXPECT_EQ(Button(32), nullptr) << "level 32's cell is out of view";
  Seconds(1.1f);
  EXPECT_EQ(Coins(), coins + 80);
  EXPECT_EQ(qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::VortexBall), vortex + 1);
  Seconds(2.0f);
  ASSERT_NE(Button(32), nullptr) << "the map has scrolled up to level 32";
  EXPECT_TRUE(Button(32)->HasRoadMarrow());
  Seconds(3.5f);
  // The return stops at the scene's offset plus 0.22, not at the place the map opens on. A
  // difference of up to one unit is accepted.
  EXPECT_NEAR(Map()->scroller()->ScrollPosition(),
              Map()->scroller()->JumpPosition(qb::ScrollerController::DataIndexOfLevel(25), Map()->scrollerOffset + 0.22f, Map()->LevelCellOffset(25), true), 1);
  Seconds(1.2f);
  EXPECT_TRUE(home->PopupStack().empty()) << "the play button's show ran in the return, not again";
  EXPECT_TRUE(pager->IsTouchEnable());
}

// The answer of IsPopUpConFlict tells the caller who opens the window: false while the queue runs,
// because the key has been queued, and true once it is over, when the caller opens it.
TEST_F(MainMenuTest, ACloudConflictIsQueuedOnceWhileTheQueueRunsAndOpenedByTheCallerAfter) {
  Open(3);
  EXPECT_FALSE(home->IsPopUpConFlict());
  EXPECT_FALSE(home->IsPopUpConFlict());
  // Needs PopupStack to return a reference to one list, as begin and end come from two calls. The
  // second request must have found the key already there.
  EXPECT_EQ(std::count(home->PopupStack().begin(), home->PopupStack().end(), Keys::conflict), 1);
  Seconds(4);
  EXPECT_TRUE(home->PopupStack().empty());
  EXPECT_TRUE(home->IsPopUpConFlict());
}

TEST_F(MainMenuTest, TheSideColumnsShowTheOffersAndTheSignInAndRebuildOnTheirEvents) {
  Open(3);
  auto column = [](const char* name) {
    return engine::GameObject::Find(name)->GetComponent<qb::MainIconScrollerController>();
  };
  using Icon = qb::MainIconScrollerController::IconType;
  EXPECT_TRUE(column("left")->icons().empty()) << "no interstitial seen yet";
  EXPECT_EQ(column("right")->icons(), std::vector<Icon>{Icon::Savelogin});
  // The count must be in the record before the broadcast, since the column is rebuilt from it at
  // once, with no frame between.
  qb::UserManager::GetInstance()->FullCount(1);
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshMainMenuLeftList);
  EXPECT_EQ(column("left")->icons(), std::vector<Icon>{Icon::RemoveAd});
  // the sign-in icon's red dot stays until the first tap
  auto* signIn = dynamic_cast<qb::SaveloginIcon*>(column("right")->myScroller->GetCellViewAtDataIndex(0));
  ASSERT_NE(signIn, nullptr);
  EXPECT_TRUE(signIn->fbloginRedPoint->activeSelf());
  signIn->btn_fblogin->onClick().Invoke();
  EXPECT_FALSE(signIn->fbloginRedPoint->activeSelf());
  EXPECT_TRUE(qb::UserManager::GetInstance()->IsFirstPopForm(qb::FormType::fMainMenuFBClick));
}

TEST_F(MainMenuTest, FastScrollingSlidesTheBarsAwayUntilItSlowsDown) {
  Open(30);
  CloseStandby();  // the queue is over and the intro scroll has run
  float topY = home->top->anchoredPosition().y;
  auto* list = Map()->scroller();
  // Scrolling 40 units a frame for five frames, 200 in total, must count as fast; stepping a frame
  // after each move lets the speed be measured.
  for (int i = 0; i < 5; ++i) {
    list->SetScrollPosition(list->ScrollPosition() - 40);
    Frames(1);
  }
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(home->top->anchoredPosition().y, topY + 380);
  EXPECT_FALSE(home->btn_play_lv->gameObject()->activeSelf());
  EXPECT_FALSE(home->left->gameObject()->activeSelf());
  auto picture = Picture("main_menu_bars_hidden");
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(home->top->anchoredPosition().y, topY);
  EXPECT_TRUE(home->btn_play_lv->gameObject()->activeSelf());
  EXPECT_TRUE(home->left->gameObject()->activeSelf());
  ASSERT_TRUE(picture);
  // the tab bar stays; where the top bar was, the map shows
  ExpectColour(*picture, 540, kTabIconY, MapTexel("Art/map", "tab_cards_small", 0.5f, 0.5f), "the tab bar stays");
  EXPECT_GT(Distance(picture->GetPixel(kCoinX, kTopY), MapTexel("Art/ui", "icon_coin", 0.5f, 0.5f)), 0.15f)
      << "the top bar is away";
}

TEST_F(MainMenuTest, TheHomePagePicturesShowTheMapTheBarsAndThePlayButton) {
  // The first level, a middle one and a four-digit one, to see that the button's text and the
  // layout hold for each. The scene is opened anew in each round.
  for (int top : {1, 25, 2500}) {
    Open(top);
    CloseStandby();
    auto picture = Picture("main_menu_home_" + std::to_string(top));
    ASSERT_TRUE(picture);
    ExpectHomePage(*picture);
    EXPECT_EQ(home->btn_play_lv->tb_nowlv->text(), "Level " + std::to_string(top));
  }
}

TEST_F(MainMenuTest, EveryTabShowsItsPageFrame) {
  Open(3);
  CloseStandby();
  // Every tab is turned to once, and home comes last because a turn to the page already showing is
  // refused.
  for (int tab : {0, 1, 3, 4, 2}) {
    ASSERT_TRUE(pager->TopUIClick(tab, nullptr)) << tab;
    Seconds(0.5f);
    auto picture = Picture("main_menu_tab_" + std::to_string(tab));
    ASSERT_TRUE(picture);
    const char* icons[] = {"tab_shop_big", "tab_ranking_big", "tab_home_big", "tab_cards_big", "tab_challenge_big"};
    // The selected icon's centre moves by 120 a tab: 120 for tab 0, 360 for home, 600 for tab 4.
    ExpectColour(*picture, 360 - 240 + 120 * tab, kTabIconY - 22, MapTexel("Art/map", icons[tab], 0.5f, 0.5f), "selected tab");
    // Home, tab 2, has the map behind it and gets no background check; tabs 0, 3 and 4 are held to
    // the same background picture.
    if (tab == 1)  // the ranking page is locked below its opening level
      ExpectColour(*picture, 305, 560, MapTexel("Art/ui", "icon_lock", 0.25f, 0.5f), "ranking lock");
    else if (tab != 2)
      ExpectColour(*picture, 30, 600, MapTexel("Art/ui", "background", 30 / 720.0f, 600 / 1280.0f), "page background");
  }
}

TEST_F(MainMenuWindowTest, TheWindowDrawsTheHomePage) {
  Open(9);
  CloseStandby();
  auto picture = platform->RenderAndRead();
  ASSERT_TRUE(picture);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/main_menu_window.png"));
  ExpectHomePage(*picture);
}

// The remote settings come from a file that the desktop SDK reads. Level 12 is past the required
// 10, so the update prompt joins the queue at the first entry and stays out at the second.
TEST_F(MainMenuTest, AStoreUpdateIsAnnouncedOnceARunAndCountedForTheDayWhenShown) {
  // The process id keeps test programs running side by side from writing the same file.
  std::filesystem::path remote = std::filesystem::temp_directory_path() / ("qb_remote_" + std::to_string(::getpid()) + ".json");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the SDK is started.
  std::ofstream(remote) << R"({"new_version": {"show": true, "level": 10, "version": "1.10.0", "times": 2}})";
  engine::Settings::Set("sdk.remoteConfigFile", remote.string());
  engine::SdkBridge::Install(std::make_unique<engine::DesktopSdk>());
  qb::VantSdk::Instance().Init();  // the application's version "1.0.0": "1.10.0" sorts after it
  qb::UserManager* record = qb::UserManager::GetInstance();
  Open(12);
  EXPECT_EQ(home->PopupStack(), (std::vector<std::string>{Keys::standby, Keys::moveScrollView, Keys::upDate}));
  EXPECT_EQ(record->UpdateFormShowTimes(), 0) << "counted when shown, not when queued";
  Seconds(1.1f);
  EXPECT_NE(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormNewUpdate>(), nullptr);
  EXPECT_EQ(record->UpdateFormShowTimes(), 1);
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormNewUpdate>(qb::UI_Manager::GetInstance());
  CloseStandby();
  Open(12);
  EXPECT_EQ(home->PopupStack(), (std::vector<std::string>{Keys::standby, Keys::moveScrollView}))
      << "once a run, though the day allows two";
  // The desktop SDK is taken out before the file it was set to read is deleted.
  engine::SdkBridge::Reset();
  std::filesystem::remove(remote);
}

// The fake systems write down their calls, so the log shows both what an entry asks for and in
// which order. Level 30 checks the daily tasks; level 5 does not, but pulls the weekly group as
// its tutorial is marked done.
TEST_F(MainMenuTest, EachEntryAsksForTheSeasonsRefreshesTheDaysTasksAndExchangesTheWeeklyRace) {
  screenstest::FakeEventSystems events;
  Open(30);
  EXPECT_EQ(events.log, (screenstest::CallLog{"Drill.InitConfigData(true)", "Unicorn.InitConfigData(true)",
                                              "DailyTask.CheckDailyTaskRefresh(30,false)", "Leaderboard.PushRoundRobinData"}))
      << "the weekly group is fetched only once its tutorial has run";
  events.log.clear();
  qb::UserManager::GetInstance()->IsRankTeach(true);
  Open(5);
  EXPECT_EQ(events.log, (screenstest::CallLog{"Drill.InitConfigData(true)", "Unicorn.InitConfigData(true)",
                                              "Leaderboard.PullRoundRobinData", "Leaderboard.PushRoundRobinData"}))
      << "no daily tasks below level 8";
}

namespace {

// The menu over the real live-event models, loaded and asked as the game does.
class MainMenuEventsTest : public MainMenuTest {
 protected:
  // The order matters: the run data is loaded before the models, and the models are installed
  // last, before a test opens the menu.
  void SetUp() override {
    MainMenuTest::SetUp();
    eventstest::ResetEventModels();
    qb::RunDataManager::GetInstance()->Load();
    eventstest::LoadEventModels();
    qb::IMainMenuEvents::Install(&models);
  }
  void TearDown() override {
    qb::IMainMenuEvents::Install(nullptr);
    MainMenuTest::TearDown();
    eventstest::ResetEventModels();
    qb::RunDataManager::ResetForTests();
  }

  // Held by the fixture because a plain pointer to it stays installed from SetUp to TearDown.
  qb::MainMenuEventModels models;
};

}  // namespace

// The queue stops at the card tutorial and the menu turns to page 3. Touch is held back until the
// lesson there ends.
TEST_F(MainMenuEventsTest, TheCardTutorialTurnsTheMenuToTheCardPageWhoseLessonGivesTheTouchBack) {
  Open(40);
  EXPECT_EQ(home->PopupStack(), std::vector<std::string>{Keys::cardSet});
  EXPECT_FALSE(pager->IsTouchEnable());
  Seconds(1.1f);
  EXPECT_EQ(pager->curIdx(), 3);
  EXPECT_FALSE(home->IsUpDatePopUp()) << "the queue handed the menu over";
  EXPECT_TRUE(home->PopupStack().empty());
  qb::UI_TutorManager* tutor = qb::UI_TutorManager::GetInstance();
  // Waits up to 300 frames but goes on as soon as the lesson starts, so the exact length of the
  // unlock is not fixed here.
  for (int frame = 0; frame < 300 && !tutor->IsTutoring(); ++frame) Frames(1);
  ASSERT_TRUE(tutor->IsTutoring()) << "the card page unlocks into its lesson";
  EXPECT_EQ(tutor->GetCurrentRunningTutorData()->Name, "teach_lv40");
  tutor->EndCurrentTutor();
  Seconds(1);
  EXPECT_TRUE(pager->IsTouchEnable()) << "the lesson over, the player goes on";
  EXPECT_FALSE(IsOpen("UIFormStandby"));
}

TEST_F(MainMenuEventsTest, TheCardLessonShowsItsTipThenOpensTheFreeCardAloneAndEndsWhenItIsTaken) {
  qb::CardSystem& cards = *qb::CardSystem::GetInstance();
  // Loads the CardGroupConfig asset before the menu opens, so that the page counts against that
  // set: the total shown below is 36.
  cards.UseConfig(qb::AssetRefManager::GetInstance()->LoadAsset<qb::CardGroupConfig>("CardGroupConfig"));
  Open(40);
  qb::UI_TutorManager* tutor = qb::UI_TutorManager::GetInstance();
  for (int frame = 0; frame < 400 && !tutor->IsTutoring(); ++frame) Frames(1);
  ASSERT_TRUE(tutor->IsTutoring());
  ASSERT_EQ(tutor->GetCurrentRunningTutorData()->Name, "teach_lv40");
  auto* page = dynamic_cast<qb::UIFormCardSet*>(pager->Page(3));  // the card page
  ASSERT_NE(page, nullptr);
  Seconds(1);
  // The step's index is noted rather than written as a number, so steps added before the tip do
  // not break the test.
  const int tip = tutor->GetCurrentRunningDataIndex();
  Seconds(1);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), tip) << "the tip stays a while";
  // 3.5 seconds after the lesson was found, with no tap in between, the next step must be running.
  Seconds(1.5f);
  EXPECT_EQ(tutor->GetCurrentRunningDataIndex(), tip + 1) << "then points at the free card by itself";
  auto picture = Picture("main_menu_card_lesson");
  ASSERT_TRUE(picture);
  // One point under the dim and one inside the hole; red below 0.6 against red above 0.8 tells
  // them apart.
  engine::Color board = picture->GetPixel(330, 275), freeCard = picture->GetPixel(620, 250);
  EXPECT_LT(board.r, 0.6f) << "the totals board under the dim";
  EXPECT_GT(freeCard.r, 0.8f) << "the free card bright in its hole";
  EXPECT_EQ(page->tb_card_num->text(), "0/36");
  EXPECT_TRUE(cards.IsGetFreeCard());

  page->ad_free_card->onClick().Invoke();
  Seconds(0.5f);
  EXPECT_FALSE(tutor->IsTutoring()) << "taking the free card ends the lesson";
  EXPECT_FALSE(page->teach_lv40->activeInHierarchy());
  EXPECT_FALSE(cards.IsGetFreeCard());
  EXPECT_NE(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCardGet>(), nullptr) << "the tap kept the button's own action";
}

// The gift is shown in two parts: the reward window first, then the card's own reveal. The queue
// has to wait for both before it takes the next key.
TEST_F(MainMenuEventsTest, FromLevelFortyTheRoadGiftsSilverCardIsRevealedAndAddedOnceBeforeTheQueueGoesOn) {
  qb::ServiceWindows windows;  // the game's reward window
  qb::GameData::isUnlockNewLevel = true;
  qb::UserManager::GetInstance()->IsRankTeach(true);
  Open(41);
  ASSERT_EQ(home->PopupStack().back(), Keys::getRoad);
  // Counted before the queue starts. getRoad leaves the stack when it is begun, giving keys - 1
  // during the reveal, and the next key leaves after it, giving keys - 2.
  const size_t keys = home->PopupStack().size();
  qb::CardSystem& cards = *qb::CardSystem::GetInstance();
  const int collected = cards.GetCollectedCardCnt();
  Seconds(1.1f);
  auto* reward = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormItemGet>();
  ASSERT_NE(reward, nullptr);
  Seconds(2.5f);
  EXPECT_EQ(cards.GetCollectedCardCnt(), collected) << "the card comes with its reveal";
  engine::PointerEventData click;
  // The claim button is reached through its UI_EventExtend, so a pointer click is sent instead of
  // invoking a Button.
  reward->btn_claim->GetComponent<qb::UI_EventExtend>()->OnPointerClick(click);
  qb::UIFormCardGet* reveal = nullptr;
  for (int i = 0; i < 180 && !reveal; ++i) {
    Frames(1);
    reveal = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormCardGet>();
  }
  ASSERT_NE(reveal, nullptr) << "the silver card is revealed once the reward window is gone";
  EXPECT_EQ(reveal->data._cardType, qb::CardType::eSilver);
  Seconds(0.5f);
  EXPECT_EQ(cards.GetCollectedCardCnt(), collected + 1);
  EXPECT_EQ(cards.GetFragmentCount(), 0);
  EXPECT_TRUE(home->GetRunning()) << "the queue waits for the reveal";
  EXPECT_EQ(home->PopupStack().size(), keys - 1);
  reveal->Close(true);
  Seconds(0.5f);
  EXPECT_EQ(home->PopupStack().size(), keys - 2) << "the queue went on to the next key";
  EXPECT_EQ(cards.GetCollectedCardCnt(), collected + 1);
  EXPECT_EQ(cards.GetFragmentCount(), 0) << "added once";
}

// The prompts are taken from the back of the stack: rateus, then newLevel. The others stay queued
// while one is on screen.
TEST_F(MainMenuEventsTest, ALaterEntryAtAMilestoneAsksForARatingThenTellsOfTheNewLevels) {
  qb::GameData::enterMapTimes = 1;  // the run's first entry was earlier
  qb::GameData::isUnlockNewLevel = true;
  qb::UserManager::GetInstance()->IsRankTeach(true);
  qb::UserManager::GetInstance()->LastMaxLv(800);  // told of the levels up to 800
  Open(36);
  EXPECT_EQ(home->PopupStack(), (std::vector<std::string>{Keys::standby, Keys::moveScrollView, Keys::challengeOpen,
                                                          Keys::dailyTask, Keys::newLevel, Keys::rateus}));
  Seconds(1.1f);
  auto* rate = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormRateus>();
  ASSERT_NE(rate, nullptr);
  EXPECT_FALSE(rate->isStting) << "asked by the game, not from the settings";
  EXPECT_EQ(rate->topLv, 35) << "at the level just passed";
  Seconds(0.5f);
  EXPECT_EQ(home->PopupStack().back(), Keys::newLevel) << "the runner waits while a prompt is open";
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormRateus>(qb::UI_Manager::GetInstance());
  Seconds(0.2f);
  EXPECT_NE(qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormNewLevel>(), nullptr);
}
