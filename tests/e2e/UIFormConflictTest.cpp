// The cloud-save conflict and sign-in windows over their shipped layouts: both columns, the
// selection and its confirm button, each choice's outcome, and the sign-in banner.
#include "screens/cloud/UIFormConflict.h"

#include "SdkWindowFixture.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/cloud/UIFormFbLogin.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/cloud/FBArhiveSystem.h"
#include "services/cloud/GoogleArhiveSystem.h"
#include "services/refresh/UI_Base_EventName.h"

namespace {

using qb::ItemType;
using qb::UIFormConflict;

class UIFormConflictTest : public e2etest::SdkWindowTest {
 protected:
  // These singletons outlive a single test. Choosing the cloud copy leaves a scene switch running,
  // which would otherwise still be reported in the next test. The fixture's own teardown comes
  // last.
  void TearDown() override {
    qb::CustomSceneManager::ResetForTests();
    qb::GoogleArhiveSystem::ResetForTests();
    qb::FBArhiveSystem::ResetForTests();
    SdkWindowTest::TearDown();
  }
  // Opens the window and fills its cloud column from the given copy; the local column shows the
  // user record, so a test must set the record's level before calling this. Returns null when the
  // window does not open.
  UIFormConflict* OpenWith(const qb::LoginData::UserDefaultInfo& cloud) {
    auto* window = qb::UI_ManagerEx::PopUpForm<UIFormConflict>(qb::UI_Manager::GetInstance());
    if (!window) return nullptr;
    window->InitCloud(cloud);
    Frames(3);
    return window;
  }
  // A missing image counts as hidden. Only the object's own flag is read, so a hidden parent makes
  // no difference.
  static bool Shown(const engine::Handle<engine::Image>& image) { return image && image->gameObject()->activeSelf(); }
  static std::string Marks(const UIFormConflict& w) {
    std::string marks;
    marks += Shown(w.cloud_selected) ? 'C' : Shown(w.cloud_unselected) ? 'c' : '?';
    marks += Shown(w.local_selected) ? 'L' : Shown(w.local_unselected) ? 'l' : '?';
    marks += w.btn_confim->gameObject()->activeSelf() ? '+' : '-';
    marks += w.btn_confim_grey->gameObject()->activeSelf() ? 'g' : ' ';
    return marks;
  }
  // Calls the button's handler directly, so it also runs while the button is hidden. That lets a
  // test confirm with nothing chosen and see that the window ignores it.
  static void Confirm(UIFormConflict& w) {
    engine::PointerEventData data;
    w.btn_confim->gameObject()->GetComponent<qb::UI_EventExtend>()->OnClick(data);
  }
  qb::UserManager& record() { return *qb::UserManager::GetInstance(); }
  static qb::LoginData::UserDefaultInfo Copy(int level, std::map<ItemType, int32_t> items, bool removeAds) {
    qb::LoginData::UserDefaultInfo copy;
    copy.topLevelId = level;
    copy.items = std::move(items);
    copy.isRemoveAds = removeAds;
    return copy;
  }
};

}  // namespace

TEST_F(UIFormConflictTest, BothColumnsShowTheirNumbersInTheLayoutsWordingAndTheChoiceMovesTheMarks) {
  // The two levels differ, 57 here and 40 in the cloud copy, so a column that read the wrong
  // source would show.
  record().SetTopLevelId(57);
  UIFormConflict* window = OpenWith(Copy(40, {{ItemType::Golds, 900}, {ItemType::VortexBall, 2}}, true));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->cloud_maxlv->text(), "Level 40");
  EXPECT_EQ(window->cloud_coins->text(), "Coins 900");
  EXPECT_TRUE(Shown(window->cloud_yes));
  EXPECT_FALSE(Shown(window->cloud_no));
  EXPECT_EQ(window->local_maxlv->text(), "Level 57");
  EXPECT_EQ(window->local_coins->text(), "Coins " + std::to_string(record().GetItemCount(ItemType::Golds)));
  EXPECT_TRUE(Shown(window->local_no));

  EXPECT_EQ(Marks(*window), "cl-g");
  Confirm(*window);  // nothing chosen: the grey button stands in, nothing happens
  EXPECT_TRUE(IsOpen("UIFormConflict"));
  window->cloud_board->onClick().Invoke();
  EXPECT_EQ(Marks(*window), "Cl+ ");
  // Choosing the other side must also clear the first mark, so that exactly one column is selected
  // at a time.
  window->local_board->onClick().Invoke();
  EXPECT_EQ(Marks(*window), "cL+ ");
  Frames(30);
  auto image = Picture("UIFormConflict");
  ASSERT_TRUE(image);
  // The pixel is compared with the sprite's own texel, not with a fixed colour, and may differ by
  // less than 0.2.
  EXPECT_LT(Distance(image->GetPixel(36, 640), Texel("panel_blue", 6, 80)), 0.2f) << "panel frame";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormConflictTest, ACloudCopyWithoutItemsShowsNoCoinsAndChoosingItReplacesTheLocalProgressAndReloadsTheMenu) {
  // The device is far ahead, 80 against 12, so the test can tell replacing the progress from
  // keeping the higher level.
  record().SetTopLevelId(80);
  UIFormConflict* window = OpenWith(Copy(12, {}, false));
  ASSERT_NE(window, nullptr);
  // The copy has no entry for coins at all; the column must show that as 0.
  EXPECT_EQ(window->cloud_coins->text(), "Coins 0");
  window->cloud_board->onClick().Invoke();
  Confirm(*window);
  EXPECT_EQ(record().GetTopLevelId(), 12) << "a lower cloud copy still lowers the progress";
  EXPECT_EQ(record().GetItemCount(ItemType::Golds), 0) << "the copy's empty items replace the device's";
  // No frame has passed since the confirm, so the switch has to begin within the click itself.
  EXPECT_TRUE(qb::CustomSceneManager::GetInstance()->IsSwitching()) << "the menu reloads behind the curtain";
}

TEST_F(UIFormConflictTest, ChoosingTheDeviceKeepsTheProgressAndCloses) {
  record().SetTopLevelId(80);
  int coins = record().GetItemCount(ItemType::Golds);
  // The cloud copy differs in both level and coins, so a value taken over from it by mistake would
  // be noticed below.
  UIFormConflict* window = OpenWith(Copy(12, {{ItemType::Golds, 5}}, false));
  ASSERT_NE(window, nullptr);
  window->local_board->onClick().Invoke();
  Confirm(*window);
  Frames(30);
  EXPECT_FALSE(IsOpen("UIFormConflict"));
  EXPECT_EQ(record().GetTopLevelId(), 80);
  EXPECT_EQ(record().GetItemCount(ItemType::Golds), coins);
  // Keeping the device's progress changes nothing the menu shows, so no reload is expected, unlike
  // after the cloud choice.
  EXPECT_FALSE(qb::CustomSceneManager::GetInstance()->IsSwitching());
}

TEST_F(UIFormConflictTest, TheSignInWindowStaysAfterAFailureAndClosesAfterTheSuccessBanner) {
  auto* login = Open<qb::UIFormFbLogin>();
  ASSERT_NE(login, nullptr);
  engine::PointerEventData data;
  login->btn_fb->gameObject()->GetComponent<qb::UI_EventExtend>()->OnClick(data);
  // Despite its name, btn_fb starts the Google sign-in.
  EXPECT_TRUE(Called("loginGoogle()"));
  // The broadcast plays the part of the service's answer. The window must react within the call,
  // as no frame runs before the check.
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshFBLoginPullFail);
  EXPECT_TRUE(login->tb_pull_failed->gameObject()->activeSelf());
  Frames(20);
  auto image = Picture("UIFormFbLogin");
  ASSERT_TRUE(image);
  EXPECT_LT(Distance(image->GetPixel(46, 700), Texel("panel_green", 6, 80)), 0.2f) << "panel frame";
  // The same 150 frames are waited after the failure and after the success below, so the only
  // thing that decides whether the window closes is which event came.
  Frames(150);
  EXPECT_TRUE(IsOpen("UIFormFbLogin"));
  EXPECT_FALSE(login->tips_login->gameObject()->activeSelf());
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshFBLoginSucces);
  EXPECT_TRUE(login->tb_succeed->gameObject()->activeSelf());
  Frames(150);
  EXPECT_FALSE(IsOpen("UIFormFbLogin"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}
