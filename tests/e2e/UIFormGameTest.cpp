// The in-level HUD's operations as the level controller and the play layer call them, on the
// shipped layout: the level label by level number, the challenge board, the no-op operations,
// the free-bomb question, the first try, the title's fade, the skip button and the pause gate.
#include "screens/hud/UIFormGame.h"

#include "HudFixture.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/hud/Btn_battleui_bomb.h"
#include "screens/hud/New_elements.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/hud/Score_bar_all.h"
#include "screens/hud/Slider_challenge.h"
#include "screens/hud/Up_board.h"
#include "screens/hud/Up_board_challenge.h"
#include "services/tables/RDTeachData.h"
#include "services/tables/RunDataManager.h"

namespace {

using e2etest::HudTest;
using qb::LevelType;

class UIFormGameTest : public HudTest {
 protected:
  // The board and its pause button each have a canvas group of their own, so a fade of the title
  // has to reach both and the tests read both.
  float BoardAlpha() const { return hud->up_board->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(); }
  float PauseAlpha() const { return hud->up_board->btn_pause->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(); }
};

}  // namespace

TEST_F(UIFormGameTest, LevelsBelowTenShowOneUnlocalisedLabelAndLaterOnesTheLabelAndTheNumber) {
  struct Case {
    int level;
    bool oneLabel;
    std::string text;
  };
  // The levels are ordered so that each start crosses the line between 9 and 10, in both
  // directions. A label left over from the start before would show up as two labels at once.
  for (const Case& c : {Case{9, true, "Level 9"}, Case{10, false, "10"}, Case{1, true, "Level 1"}, Case{125, false, "125"}}) {
    Start(c.level, 200);
    const qb::Up_board& board = *hud->up_board;
    EXPECT_EQ(Shown(board.tb_level1_9), c.oneLabel) << c.level;
    EXPECT_EQ(Shown(board.tb_level), !c.oneLabel) << c.level;
    EXPECT_EQ(Shown(board.game_level), !c.oneLabel) << c.level;
    EXPECT_EQ((c.oneLabel ? board.tb_level1_9 : board.game_level)->text(), c.text);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormGameTest, OnANormalLevelTheGoalCountAndTheScoreBarFollowThePlayLayer) {
  Start(10, 10);
  hud->SetRemainderBubbles(17);
  EXPECT_EQ(hud->up_board->game_goal->text(), "17");
  hud->SetScoreText(1800, true);
  // The bar is read with no frame in between, so passing true has to set it at once. Passing
  // false, as the challenge test does, lets it run there over many frames.
  EXPECT_FLOAT_EQ(hud->up_board->score_bar_all->SrcType->value(), 0.5f);
  EXPECT_EQ(hud->up_board->score_bar_all->game_score->text(), "1800");
}

TEST_F(UIFormGameTest, InAChallengeLevelTheGoalCountStaysAndTheScoreDrivesTheCoinBar) {
  // The flag has to stand before Start, which sets the level up by it.
  qb::GameData::isChallengeStage = true;
  Start(400, 50, {1000, 2000, 3000}, LevelType::eChallenge, {"56 56 60 1 1"});
  // Two different counts are sent so that neither can reach the label unnoticed; the text must
  // still be the layout's "0" afterwards.
  hud->SetRemainderBubbles(1);
  hud->SetRemainderBubbles(17);
  EXPECT_EQ(hud->up_board->game_goal->text(), "0") << "the layout's own text";
  EXPECT_TRUE(Shown(hud->up_board_challenge));
  hud->SetScoreText(0, true);
  EXPECT_FLOAT_EQ(hud->up_board_challenge->Slider_challenge_->SrcType->value(), 0.0f);
  hud->SetScoreText(5, false);  // two of the seven are collected
  Frames(400);
  // The collected share is 2 / 7, about 0.286. The tolerance of 0.02 and the 400 frames let the
  // gliding bar settle.
  EXPECT_NEAR(hud->up_board_challenge->Slider_challenge_->SrcType->value(), 2.0f / 7, 0.02f);
  EXPECT_FLOAT_EQ(hud->up_board->score_bar_all->SrcType->value(), 0.0f) << "the score bar stays";
  // The level number 400 differs from the top level 50 as well, so the ordinary comparison also
  // has to answer no.
  EXPECT_FALSE(hud->IsFirstTry()) << "a challenge level's id is a day, never a top level";
}

TEST_F(UIFormGameTest, TheFreeFireBallAndTheEnergyNoticesDoNothingInEveryState) {
  // The top levels lie on both sides of the bomb's unlock at 4, so the operations are shown to do
  // nothing while it is locked, just unlocked and long since open.
  for (int top : {3, 4, 8, 57}) {
    Start(top, top);
    hud->SetBombEnergyBar(true);
    hud->UseFreeFireBall();
    hud->UseFreeBombBall();
    EXPECT_FALSE(hud->CanUseFreePropFireBall());
    EXPECT_EQ(hud->GetFireBallUIWorldPosition().x, 0.0f);
    EXPECT_EQ(hud->GetFireBallUIWorldPosition().y, 0.0f);
    EXPECT_FALSE(Bar().btn_battleui_bomb->IsFull()) << top;
    // The recorded calls must stay empty: none of these operations may reach the level controller.
    EXPECT_TRUE(level_.calls.empty());
  }
}

TEST_F(UIFormGameTest, DroppedBubblesFlyToTheBombOnlyWhileItIsUnlockedAndNotFull) {
  Start(3, 3);
  EXPECT_FALSE(hud->CanUseFreePropBombBall()) << "locked below top level 4";
  Start(5, 5);
  EXPECT_TRUE(hud->CanUseFreePropBombBall());
  // The count comes from the bomb's own constant, so the loop fills it exactly. From then on the
  // answer turns to no, and further drops have no reason to fly there.
  for (int i = 0; i < qb::Btn_battleui_bomb::kDropsToFill; ++i) hud->BombCollect();
  EXPECT_FALSE(hud->CanUseFreePropBombBall()) << "full";
  engine::Vec2 at = hud->GetBombCollectPosition();
  EXPECT_LT(at.x, 0.0f) << "the bomb sits on the left";
}

TEST_F(UIFormGameTest, TheFirstTryIsThePlayersTopLevel) {
  // Start takes the level to play and then the player's top level. Level 12 at top level 12 is a
  // first try; level 11 at the same top level is a replay.
  Start(12, 12);
  EXPECT_TRUE(hud->IsFirstTry());
  Start(11, 12);
  EXPECT_FALSE(hud->IsFirstTry());
}

TEST_F(UIFormGameTest, TheAnchorsGiveTheLauncherAndTheBoardsTopAndTheFallLine) {
  Start(10, 10);
  engine::Vec2 battery = hud->GetBatteryPosition(), top = hud->GetBallTopPosition();
  EXPECT_NEAR(battery.x, 0.0f, 0.01f);
  EXPECT_LT(battery.y, 0.0f) << "the launcher stands in the lower half";
  EXPECT_GT(top.y, 0.0f) << "the board's top is in the upper half";
  // Smaller y is lower on the screen, so a bubble has to pass below the launcher before it counts
  // as fallen.
  EXPECT_LT(hud->GetBallFallPosition(), battery.y);
  // This comes last because it takes the anchor away for good. The launcher's position must then
  // be a plain zero instead of a read through a dead object.
  engine::Destroy(qb::FindDescendant(hud->transform(), "ball_shot_pos")->gameObject());
  Frames(1);
  EXPECT_EQ(hud->GetBatteryPosition().y, 0.0f) << "a missing anchor answers zero";
}

TEST_F(UIFormGameTest, HidingTheTitleTwiceLeavesItAtAQuarterAndShowingRestoresIt) {
  Start(10, 10);
  hud->HideTitle();
  Frames(3);
  // The second call comes while the first fade is still running. A fade that scaled the current
  // alpha would end well below a quarter; the target has to be the fixed 64 / 255, about 0.251.
  hud->HideTitle();
  Frames(10);
  EXPECT_NEAR(BoardAlpha(), 64.0f / 255, 1e-4f);
  EXPECT_NEAR(PauseAlpha(), 64.0f / 255, 1e-4f);
  hud->ShowTitle();
  // A fifth of a second is 12 frames. Six frames catch the fade on its way, and ten more take it
  // past the end, where both alphas must be exactly 1.
  Frames(6);
  EXPECT_GT(BoardAlpha(), 64.0f / 255);
  EXPECT_LT(BoardAlpha(), 1.0f) << "the title comes back over a fifth of a second";
  Frames(10);
  EXPECT_FLOAT_EQ(BoardAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(PauseAlpha(), 1.0f);
}

TEST_F(UIFormGameTest, TheSkipButtonFadesInAfterHalfASecondAndATapHidesItAndCallsBackOnce) {
  Start(10, 10);
  int called = 0;
  hud->ShowTapToSkip([&] { ++called; });
  engine::GameObject* skip = hud->btn_skip->gameObject();
  auto* group = skip->GetComponent<engine::CanvasGroup>();
  EXPECT_TRUE(skip->activeSelf());
  // The half-second delay is 30 frames, so at 25 the button is active but still fully transparent.
  // At 75 the delay and the fade are both over.
  Frames(25);
  EXPECT_EQ(group->alpha(), 0.0f);
  Frames(50);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  hud->btn_skip->onClick().Invoke();
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_EQ(called, 1);
  // Showing the button without a callback must also drop the one stored before; otherwise this tap
  // would raise the count to 2.
  hud->ShowTapToSkip(nullptr);
  hud->btn_skip->onClick().Invoke();
  EXPECT_FALSE(skip->activeSelf()) << "without a callback it only hides itself";
  EXPECT_EQ(called, 1);
  hud->ShowTapToSkip([&] { ++called; });
  // Hiding the button from code counts as no tap, so the waiting callback is not called.
  hud->HideTapToSkip();
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_EQ(called, 1);
}

TEST_F(UIFormGameTest, PauseOpensOnlyWithoutATouchLockOrTutorialAndTheChallengePauseByItsOwnFlag) {
  Start(10, 10);
  auto tap = [&] { hud->up_board->btn_pause->onClick().Invoke(); };
  // Each lock is tried on its own: touches are allowed again before the tutorial flag goes up.
  // Either one alone must therefore stop the pause window.
  hud->SetUITouchEnable(false);
  tap();
  hud->SetUITouchEnable(true);
  hud->SetTeach(true);
  tap();
  EXPECT_TRUE(windows.opened.empty());
  hud->SetTeach(false);
  tap();
  EXPECT_EQ(windows.opened, (std::vector<std::string>{"UIFormPause"}));
  EXPECT_TRUE(Bar().canvasGroup->blocksRaycasts());
  hud->SetUITouchEnable(false);
  EXPECT_FALSE(Bar().canvasGroup->blocksRaycasts()) << "the booster bar lets touches pass while locked";

  qb::GameData::isChallengeStage = true;
  Start(400, 50, {1000, 2000, 3000}, LevelType::eChallenge, {"56 1"});
  hud->SetUITouchEnable(false);
  hud->SetTeach(true);
  hud->up_board_challenge->btn_pause->onClick().Invoke();
  // The list still holds the pause window from the first half of the test, so a size of 2 means
  // that exactly one more opened.
  EXPECT_EQ(windows.opened.size(), 2u) << "the challenge's pause stays usable during locks";
}

TEST_F(UIFormGameTest, ClearBeforeAReplayEmptiesTheBarsAndShowsTheBoardAndTheBoosterBar) {
  Start(10, 10);
  hud->SetScoreText(2500, true);
  // The booster bar is hidden first so that Clear has something to bring back.
  hud->SetPropBarActive(false);
  hud->Clear();
  EXPECT_FLOAT_EQ(hud->up_board->score_bar_all->SrcType->value(), 0.0f);
  EXPECT_TRUE(Shown(hud->up_board));
  EXPECT_TRUE(Shown(hud->item_di));
  Start(10, 10);
  EXPECT_FALSE(Shown(hud->item_di)) << "InitWith hides the bar until the launcher's entry";
  // The order matters: Start hides the bar again after Clear has shown it, and only the entry
  // action makes it visible for play.
  hud->RunEnterAction();
  EXPECT_TRUE(Shown(hud->item_di));
}

TEST_F(UIFormGameTest, TheOpeningBannerAndTheElementIntroductionCallBackOnceWhenTheirAnimationEnds) {
  Start(10, 10);
  int banner = 0;
  hud->ShowPopAllBubbles([&] { ++banner; });
  // The banner's delay is 30 frames. It is still hidden after 25 and shown after 35, and the long
  // wait that follows runs its animation to the end.
  Frames(25);
  EXPECT_FALSE(Shown(hud->pop_all_bubbles)) << "half a second before it plays";
  Frames(10);
  EXPECT_TRUE(Shown(hud->pop_all_bubbles));
  Frames(130);
  EXPECT_EQ(banner, 1);
  EXPECT_FALSE(Shown(hud->pop_all_bubbles));

  qb::RDTeachData::TeachData teach;
  teach.teach_title = "teach_title_rock";
  teach.animationName = "new_grey";
  int introduced = 0;
  hud->ShowNewElement(teach, [&] { ++introduced; });
  engine::Text& title = *hud->new_elements->tb;
  // The title is read before any frame runs, so the term must already be translated when the panel
  // opens.
  EXPECT_EQ(title.text(), "Rock") << "the table names a term, shown in the player's language";
  EXPECT_TRUE(Shown(hud->new_elements));
  Frames(45);
  EXPECT_GT(title.color().a, 0.5f) << "the title fades in on \"name_in\"";
  Frames(400);
  EXPECT_EQ(introduced, 1);
  EXPECT_FALSE(Shown(hud->new_elements));
  EXPECT_TRUE(problems.empty()) << problems.front();

  // Every element the table introduces has its animation; one without would hold the start
  // for good, so it gives the level back at once.
  qb::RunDataManager::GetInstance()->Load();
  auto table = qb::RunDataManager::GetInstance()->GetRunDataAsset<qb::RDTeachData>();
  // The table is held in a local across this reset and read after it, in the loop below.
  qb::RunDataManager::ResetForTests();
  ASSERT_TRUE(table);
  auto skeleton = hud->new_elements->SrcType->GetMarrowGraphic()->skeleton();
  for (const auto& row : table->teachDatas) EXPECT_TRUE(skeleton->data().FindAnimation(row.animationName)) << row.animationName;
  teach.animationName = "no_such_element";
  hud->ShowNewElement(teach, [&] { ++introduced; });
  // No frame runs between the call and this check, so the callback has to come from inside
  // ShowNewElement itself.
  EXPECT_EQ(introduced, 2);
  EXPECT_FALSE(Shown(hud->new_elements));
}
