// The challenge page of the main menu, in the shipped "mainScene": locked before the opening
// level, the unlock and its tutorial on the first visit at the opening level, the calendar after
// it, and the completion when the menu comes back from a won challenge level; pictures in
// screenshots/main_menu_challenge_*.png.
#include "events/challenge/UIFormDailyChallenge.h"

#include <algorithm>

#include "ChallengeFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/tutor/UI_TutorManager.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "events/challenge/ChallengeCalendar.h"
#include "events/challenge/Data_list.h"
#include "events/menu/MainMenuEventModels.h"
#include "engine/io/Settings.h"
#include "foundation/TimeUtil.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/cover/ShellScenes.h"
#include "screens/mainmenu/MainIconScrollerController.h"
#include "screens/mainmenu/MainScrollerController.h"

namespace {

using qb::MainScrollerController;
using qb::UIFormDailyChallenge;

// Whether the home page's left column lists the challenge's icon.
bool ColumnHasChallengeIcon() {
  using Icon = qb::MainIconScrollerController::IconType;
  auto* left = engine::GameObject::Find("left")->GetComponent<qb::MainIconScrollerController>();
  return left && std::count(left->icons().begin(), left->icons().end(), Icon::Dailychallenge) == 1;
}

class UIFormDailyChallengeTest : public e2etest::ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    qb::ShellScenes::Register();
    qb::RemoteConfig::GetInstance()->Load();
    qb::IMainMenuEvents::Install(&events);
  }
  void TearDown() override {
    qb::IMainMenuEvents::Install(nullptr);
    ChallengeTest::TearDown();
    qb::LevelManager::ResetInstance();
  }
  // The menu at a top level, with its challenge page built.
  void OpenMenu(int topLevel) {
    qb::UserManager::GetInstance()->SetTopLevelId(topLevel);
    engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kMainScene));
    Frames(2);
    pager = engine::GameObject::Find("pager")->GetComponent<MainScrollerController>();
    ASSERT_NE(pager, nullptr);
    page = dynamic_cast<UIFormDailyChallenge*>(pager->Page(MainScrollerController::kChallengePage));
    ASSERT_NE(page, nullptr);
  }
  // The menu turned to the challenge page unless it opened there.
  void OpenPage(int topLevel) {
    OpenMenu(topLevel);
    if (HasFatalFailure()) return;
    if (pager->curIdx() != MainScrollerController::kChallengePage) {
      ASSERT_TRUE(pager->TopUIClick(MainScrollerController::kChallengePage, nullptr));
    }
    Frames(2);
  }

  qb::MainMenuEventModels events;
  MainScrollerController* pager = nullptr;
  UIFormDailyChallenge* page = nullptr;
};

}  // namespace

TEST_F(UIFormDailyChallengeTest, BeforeTheOpeningLevelThePageIsLocked) {
  OpenPage(10);
  Seconds(0.5f);
  EXPECT_TRUE(Shown(page->lockBg));
  EXPECT_FALSE(Shown(page->baseRoot));
  EXPECT_TRUE(page->isEnterScreen);
  EXPECT_FALSE(ColumnHasChallengeIcon());
  auto picture = Picture("main_menu_challenge_locked");
  ASSERT_TRUE(picture);
  ExpectColour(*picture, 360, 660, SpriteTexel("Art/ui", "icon_lock", 0.5f, 0.73f), "the lock");
  // a cloud copy brings a higher top level while the menu is open: the next visit shows the
  // calendar, without the tutorial of the opening level
  qb::UserManager::GetInstance()->SetTopLevelId(45);
  page->EnterForm();
  EXPECT_FALSE(Shown(page->lockBg));
  EXPECT_TRUE(Shown(page->baseRoot));
  EXPECT_FALSE(Challenge().IsTeach);
}

TEST_F(UIFormDailyChallengeTest, TheFirstVisitAtTheOpeningLevelUnlocksThePageAndRunsItsTutorialOnce) {
  OpenPage(20);
  EXPECT_TRUE(Challenge().IsTeach);
  EXPECT_EQ(qb::UserManager::GetInstance()->user.challengeRef.isTeach, true) << "saved at once";
  EXPECT_TRUE(Challenge().IsShowOpenFormToday()) << "the tutorial counts as the intro's showing";
  EXPECT_FALSE(pager->IsTouchEnable());
  EXPECT_TRUE(Shown(page->teach_lv20));
  Seconds(0.6f);
  auto sliding = Picture("main_menu_challenge_unlock");
  ASSERT_TRUE(sliding);
  EXPECT_TRUE(Shown(page->baseRoot));
  Seconds(2.2f);
  EXPECT_TRUE(pager->IsTouchEnable());
  EXPECT_FALSE(Shown(page->lockBg));
  EXPECT_FLOAT_EQ(page->boardData->transform()->localScale().x, 1);
  EXPECT_TRUE(qb::UI_TutorManager::GetInstance()->IsTutoring()) << "teach_lv20 points at the play button";
  auto picture = Picture("main_menu_challenge_tutorial");
  ASSERT_TRUE(picture);
  // a later visit runs nothing again
  ASSERT_TRUE(pager->TopUIClick(MainScrollerController::kHomePage, nullptr));
  Seconds(0.5f);
  page->EnterForm();
  EXPECT_TRUE(pager->IsTouchEnable());
}

TEST_F(UIFormDailyChallengeTest, BackFromAWonChallengeLevelThePageOpensAndPlaysTheCompletion) {
  // the twentieth, today, was won after thirteen days of the month
  clock->Set(qb::DateTime(2024, 3, 20, 12, 0, 0, 0, qb::DateTimeKind::Utc));
  Challenge().Load();
  CompleteMarch(1, 13);
  CompleteMarch(20, 20);
  Challenge().CurIndex = 20;
  Challenge().IsWinLevel = true;
  OpenPage(30);
  EXPECT_EQ(pager->curIdx(), MainScrollerController::kChallengePage) << "the pager opens on the challenge";
  EXPECT_TRUE(Shown(page->baseRoot));
  EXPECT_TRUE(page->calendar->btn_trophy->gameObject()->activeSelf());
  EXPECT_TRUE(ColumnHasChallengeIcon()) << "open: its icon in the side column";
  EXPECT_FALSE(pager->IsTouchEnable());
  Seconds(4);
  EXPECT_FALSE(Challenge().IsWinLevel);
  EXPECT_TRUE(pager->IsTouchEnable());
  EXPECT_FLOAT_EQ(page->calendar->sliders[1]->value(), 1) << "fourteen days: the second bar full";
  auto entry = page->calendar->img_collect[1]->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->animationName(), "change_02");
  auto picture = Picture("main_menu_challenge_calendar");
  ASSERT_TRUE(picture);
  ExpectColour(*picture, 336, 711, SpriteTexel("Art/challenge", "cell_completed", 0.2f, 0.6f), "the won day, completed");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormDailyChallengeTest, APastDaysVideoOfferIsReportedOnlyOnceThePageIsEntered) {
  CompleteMarch(10, 10);
  Challenge().UpdateIndex();
  engine::Settings::Set("sdk.rewardAdReady", false);
  OpenMenu(30);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(page->calendar->curIndex, 9) << "today done: yesterday, behind a video";
  const std::string offered = "allshow,allshow_challenge,level,30";
  EXPECT_EQ(Sent(offered), 0) << "built, not entered";
  ASSERT_TRUE(pager->TopUIClick(MainScrollerController::kChallengePage, nullptr));
  EXPECT_EQ(Sent(offered), 1);
  EXPECT_EQ(Sent("uploading,uploading_challenge,level,30"), 1) << "no video ready";
}
