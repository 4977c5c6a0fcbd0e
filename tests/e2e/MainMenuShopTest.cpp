// The main menu's ways into the shop, the offers, the sign-in and the settings: the shop page
// (page 0) built on its first visit, its rows, its rebuild on a bought ad removal and its
// picture; the side icons and the settings button opening their windows; a better cloud copy
// opening the conflict window over the menu.
#include <gmock/gmock.h>

#include "ShopFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "scene/AssetManager.h"
#include "screens/cover/ShellScenes.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/mainmenu/MainIconScrollerController.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shop/Gift.h"
#include "screens/shop/ShopItemCellView.h"
#include "screens/shop/UIFormMainShop.h"
#include "services/cloud/GoogleArhiveSystem.h"
#include "services/data/GameData.h"
#include "services/refresh/UI_Base_EventName.h"
#include "support/ReferencePicture.h"

namespace {

using qb::MainScrollerController;

// Opens the menu over the shop fixture, whose sdk object answers the platform's calls and records
// them. The tests drive buttons directly and then check which windows are open, what the shop list
// holds and what was reported.
class MainMenuShopTest : public e2etest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    qb::ShellScenes::Register();
    qb::GameData::ResetForTests();
    sdk->answers["getConfig"] = std::string("1.0.0");  // the version the update prompt compares
  }
  void TearDown() override {
    qb::GoogleArhiveSystem::ResetForTests();
    qb::CustomSceneManager::ResetForTests();
    ShopTest::TearDown();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::GameData::ResetForTests();
  }
  // Can be called again within a test: it loads the scene anew and points pager and home at the
  // new objects, so pointers kept from an earlier call must not be used.
  void Open(int topLevel) {
    qb::UserManager::GetInstance()->SetTopLevelId(topLevel);
    engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kMainScene));
    Frames(2);
    pager = engine::GameObject::Find("pager")->GetComponent<MainScrollerController>();
    ASSERT_NE(pager, nullptr);
    home = dynamic_cast<qb::UIFormMainMenu*>(pager->Page(MainScrollerController::kHomePage));
    ASSERT_NE(home, nullptr);
  }
  // Needs a successful Open first, since it reads pager. The cast gives null if page 0 is some
  // other form.
  qb::UIFormMainShop* ShopPage() const { return dynamic_cast<qb::UIFormMainShop*>(pager->Page(0)); }
  // Taps the first icon of a side column.
  void TapIcon(const char* column) {
    auto* icons = engine::GameObject::Find(column)->GetComponent<qb::MainIconScrollerController>();
    ASSERT_FALSE(icons->icons().empty());
    engine::RecyclingCellView* icon = icons->myScroller->GetCellViewAtDataIndex(0);
    ASSERT_NE(icon, nullptr);
    icon->gameObject()->GetComponentInChildren<engine::Button>()->onClick().Invoke();
    Frames(2);
  }

  MainScrollerController* pager = nullptr;
  qb::UIFormMainMenu* home = nullptr;
};

}  // namespace

TEST_F(MainMenuShopTest, TheShopPageBuildsOnItsFirstVisitWithRowsAtOnceAndDropsABoughtAdRemoval) {
  Open(4);
  ASSERT_NE(ShopPage(), nullptr) << "page 0 is the shop";
  EXPECT_TRUE(ShopPage()->list.Entries().empty()) << "nothing is built before the first visit";
  // Forgets what opening the menu recorded, so that PushPack below sees the calls of this visit
  // alone.
  sdk->calls.clear();
  ASSERT_TRUE(pager->TopUIClick(0, nullptr));
  Frames(1);
  qb::UIFormMainShop* page = ShopPage();
  EXPECT_EQ(page->list.Entries().size(), 5u);
  EXPECT_THAT(PushPack(), ::testing::ElementsAre("show,shop,pack,ads", "show,shop,pack,superpack"));
  // The row is looked at after a single frame. One still fading in would have an alpha below 1
  // here.
  auto* first = dynamic_cast<qb::ShopItemCellView*>(page->list.scrollview->GetCellViewAtDataIndex(2));
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->shopItem->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f)
      << "the page's first rows show at once";
  // a second visit builds nothing again
  Seconds(1);
  ASSERT_TRUE(pager->TopUIClick(MainScrollerController::kHomePage, nullptr));
  // A turn under way refuses another, so a second is left between the clicks; without it the next
  // ASSERT_TRUE would fail.
  Seconds(1);
  sdk->calls.clear();
  ASSERT_TRUE(pager->TopUIClick(0, nullptr));
  Seconds(1);
  EXPECT_TRUE(PushPack().empty());
  // the start-up queue's level-start window, closed
  Seconds(2.5f);
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
  Seconds(0.5f);
  auto image = Picture("shop_page");
  ASSERT_TRUE(image);
  // the gold title ribbon, the coin counter and the first gift row's green price button
  auto green = [](engine::Color c) { return c.g > 0.5f && c.g > c.r + 0.15f && c.g > c.b + 0.15f; };
  // Green must beat red and blue by more than 0.15: (0.3, 0.8, 0.2) counts, while white (1, 1, 1)
  // does not. Counting over an area lets the button's text and shading vary.
  EXPECT_GT(testsupport::MatchingPixels(*image, 440, 260, 680, 480, green), 2000) << "the first row's price button";
  EXPECT_EQ(page->playerCoin->text(), std::to_string(qb::UserManager::GetInstance()->GetItemCount(qb::ItemType::Golds)));

  {
    // The record is changed first and the event sent after, because the list is rebuilt during the
    // broadcast: no frame is stepped before the count drops from 5 to 4.
    qb::UserManager::GetInstance()->IsRemoveAds(true);
    qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshPayRemoveAd);
  }
  EXPECT_EQ(page->list.Entries().size(), 4u) << "the ad-removal pack leaves the page's list";
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MainMenuShopTest, TheSideIconsAndTheSettingsButtonOpenTheirWindows) {
  struct Case {
    const char* packShow;
    int topLevel;
    const char* column;
    const char* window;
  };
  // Both left-column cases tap the first icon; the pack setting and the top level decide which
  // offer that is.
  const Case cases[] = {
      {"", 4, "left", "UIFormNoAdsGift"},
      {R"({"pack":1})", 12, "left", "UIFormSpecialGift"},
      {"", 4, "right", "UIFormFbLogin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    PackShow(c.packShow);
    qb::UserManager::GetInstance()->FullCount(1);  // an interstitial seen: the ad-removal icon shows
    // Comes after the pack setting and the interstitial count, as the columns are filled when the
    // menu opens.
    Open(c.topLevel);
    TapIcon(c.column);
    EXPECT_TRUE(IsOpen(c.window));
    qb::UI_Manager::GetInstance()->RemoveWindowByName(qb::UI_ManagerEx::kPopupLayer, c.window, true);
  }
  home->btn_option->onClick().Invoke();
  Frames(2);
  EXPECT_TRUE(IsOpen("UIFormOption"));
}

TEST_F(MainMenuShopTest, ABetterCloudCopyFoundByAPlayerStartedSignInOpensTheConflictWindowOverTheMenu) {
  Open(4);
  // The start-up queue has to be over: while it runs, a conflict is put into the queue instead of
  // being opened at once.
  Seconds(2.5f);
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
  Seconds(0.5f);
  qb::GoogleArhiveSystem* cloud = qb::GoogleArhiveSystem::GetInstance();
  cloud->Init();
  cloud->LoginGoogle(true);
  // The steps follow the order of a sign-in: request, signed-in answer, account, connection, then
  // the data. The cloud copy's top level 60 beats the local 4, which makes it the better one.
  sdk->answers["isGoogleLogin"] = true;
  qb::VantSdkListener::Handle("onLoginGoogleSuccess", "acc-1");
  qb::VantSdkListener::Handle("onFirestoreConnected", "play");
  qb::VantSdkListener::Handle("onFirestoreReadData", R"(userdata|{"topLevelId":60})");
  Seconds(1);
  EXPECT_TRUE(IsOpen("UIFormConflict"));
  EXPECT_FALSE(cloud->IsPopUpConflict()) << "offered, not left waiting";
}
