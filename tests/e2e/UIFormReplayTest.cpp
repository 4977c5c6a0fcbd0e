// The window of a lost level and the offer boards of both level-end windows, from the shipped
// layouts: which board the remote record and the player allow, the texts, try again and the
// way back to the menu; with its pictures.
#include "screens/levelend/UIFormReplay.h"

#include "LevelEndFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/levelend/Noads_board.h"
#include "services/refresh/UI_Base_EventName.h"

namespace {

using qb::Noads_board;
using qb::UIFormReplay;

class UIFormReplayTest : public e2etest::LevelEndTest {
 protected:
  // The failed window after a give-up on the continue offer's level.
  UIFormReplay* Failed(int level) {
    // Gives nullptr when the level does not start, and the lookup at the end can also come back
    // empty, so each caller asserts on the result before using the window.
    if (!Play(level, level)) return nullptr;
    // Counted before the replay window is requested, so the window's text is compared with a
    // number taken from the board and not from the window.
    goals = Layer().GetBoosters().AccumulateTargetCount(qb::LevelType::eNormal);
    control->ShowReplay();
    Seconds(1.2f);
    return Window<UIFormReplay>();
  }
  // Stays -1 until Failed has started a level, a value no real count of goals can match.
  int32_t goals = -1;
  // False both for an empty handle and for a board that exists but is inactive, so a test need not
  // tell the two apart.
  static bool Shown(const engine::Handle<Noads_board>& b) { return b && b->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(UIFormReplayTest, TheRemoteRecordAndThePlayerDecideWhichOfferBoardShows) {
  struct Case {
    const char* name;
    const char* packShow;  // nullptr: no record
    bool removedAds;
    int fullCount;
    bool failedBefore;
    int level;
    bool noAds, superPack;
  };
  // The no-ads board needs variant 0, ads not yet removed and a fullCount above zero. The super
  // pack needs variant 1 and either an earlier failure or a high enough level: 12 passes without a
  // failure, 5 does not. The last two rows meet the other conditions generously, so only the
  // variant or the absent record can refuse them.
  const Case cases[] = {
      {"no-ads offer", R"({"pack":0})", false, 1, false, 5, true, false},
      {"no interstitial seen yet", R"({"pack":0})", false, 0, false, 5, false, false},
      {"ads already removed", R"({"pack":0})", true, 3, false, 5, false, false},
      {"super pack after a failure", R"({"pack":1})", false, 0, true, 5, false, true},
      {"super pack from level 12", R"({"pack":1})", false, 0, false, 12, false, true},
      {"super pack on level 5 without a failure", R"({"pack":1})", false, 0, false, 5, false, false},
      {"an unknown variant", R"({"pack":2})", false, 3, true, 20, false, false},
      {"no record", nullptr, false, 3, true, 20, false, false},
  };
  // One started level serves all rows; each row then overwrites the values the decision reads,
  // including the current level id.
  ASSERT_TRUE(Play(5, 5));
  qb::UserManager& user = *qb::UserManager::GetInstance();
  for (const Case& c : cases) {
    Remote("pack_show", c.packShow ? c.packShow : "");
    // Remote has just stored an answer for this row as for the others, so it is taken out again to
    // leave the call with no record at all.
    if (!c.packShow) sdk->answersByCall.erase("getRemoteConfigString(pack_show)");
    user.IsRemoveAds(c.removedAds);
    user.user.gameRecordRef.fullCount = c.fullCount;
    user.IsFirstFail(c.failedBefore);
    qb::GameData::currentLevelId = c.level;
    EXPECT_EQ(Noads_board::Offered(0), c.noAds) << c.name;
    EXPECT_EQ(Noads_board::Offered(1), c.superPack) << c.name;
  }
}

// A plain TEST, because these functions build their text from the arguments alone. The first
// argument chooses settle or replay, the second chooses ads for 0 and superpack for 1.
TEST(NoadsBoardTextTest, TheOfferEventsNameTheWindowTheLevelAndThePack) {
  EXPECT_EQ(Noads_board::ShownText(true, 0), "show,settle,pack,ads");
  EXPECT_EQ(Noads_board::ShownText(false, 0), "show,replay,pack,ads");
  EXPECT_EQ(Noads_board::ShownText(true, 1), "show,settle,pack,superpack");
  EXPECT_EQ(Noads_board::ShownText(false, 1), "show,replay,pack,superpack");
  EXPECT_EQ(Noads_board::BuyText(true, 0, 14), "buy_type,settle,level,14,pack,ads");
  EXPECT_EQ(Noads_board::BuyText(false, 1, 3), "buy_type,replay,level,3,pack,superpack");
}

TEST_F(UIFormReplayTest, TheFailedWindowNamesTheLevelAndTheGoalsLeftAndShowsTheNoAdsBoard) {
  Remote("pack_show", R"({"pack":0})");
  // Any count above zero would do; with 0 the no-ads board would not be offered, as the table
  // above shows.
  qb::UserManager::GetInstance()->user.gameRecordRef.fullCount = 2;
  UIFormReplay* window = Failed(7);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->level_title->text(), "Level 7");
  EXPECT_EQ(window->step_desc->text(), std::to_string(goals) + " goals were left");
  EXPECT_TRUE(Shown(window->noads_board));
  EXPECT_FALSE(Shown(window->specialgift_board));
  EXPECT_TRUE(Sent("push_pack, show,replay,pack,ads"));
  EXPECT_EQ(window->noads_board->tb->text(), "$4.99") << "the price of gift pack 8";
  Seconds(0.5f);
  auto image = Picture("UIFormReplay_noads");
  ASSERT_TRUE(image);
  EXPECT_GT(Share(*image, 230, 930, 490, 1000, Green), 0.5f) << "the try-again button";
  window->noads_board->btn_pay->onClick().Invoke();
  EXPECT_TRUE(Sent("push_pack, buy_type,replay,level,7,pack,ads"));
  EXPECT_TRUE(Sent("pay(8)"));
  // The event is sent by hand and the SDK never answers pay(8) here, so the board must hide on the
  // refresh event itself.
  qb::UI_Manager::GetInstance()->InvokeRefreshEvent("", qb::UI_Base_EventName::RefreshPayRemoveAd);
  EXPECT_FALSE(Shown(window->noads_board)) << "the ads are gone: so is the board";
}

TEST_F(UIFormReplayTest, TheSuperPackAlwaysShowsOnTheFailedWindowAndTryAgainReplaysTheLevel) {
  Remote("pack_show", R"({"pack":1})");
  // Level 5 is too low for the super pack without a failure, so the board can show here only if
  // this very failure is already in the record.
  UIFormReplay* window = Failed(5);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window->specialgift_board)) << "the failure was recorded before the window opened";
  EXPECT_FALSE(Shown(window->noads_board));
  Seconds(0.5f);
  auto image = Picture("UIFormReplay_superpack");
  ASSERT_TRUE(image);
  EXPECT_GT(Share(*image, 480, 770, 600, 800, Green), 0.35f) << "the super pack's pay button";
  EXPECT_GT(Share(*image, 230, 930, 490, 1000, Green), 0.6f) << "try again";
  // Holds the length of the whole call log, not a number of ads. The loop at the end starts from
  // this index and so looks only at calls made after try again.
  auto adsBefore = sdk->calls.size();
  // Pressed twice in a row with no time between, so the second press reaches a window that is
  // already on its way out. The level must still restart normally in the same scene.
  window->btn_try_again->onClick().Invoke();
  window->btn_try_again->onClick().Invoke();
  Seconds(3);
  EXPECT_EQ(Window<UIFormReplay>(), nullptr);
  EXPECT_EQ(qb::GameControl::instance(), control) << "the same scene";
  EXPECT_FALSE(Layer().Turn().Ended()) << "the level runs again";
  // Bubbles on the board show that the level was really dealt again and not merely marked as
  // running.
  EXPECT_GT(Layer().Board()->remainingbubble, 0);
  for (size_t i = adsBefore; i < sdk->calls.size(); ++i) EXPECT_NE(sdk->calls[i].method, "showFullAd") << "no interstitial";
}

TEST_F(UIFormReplayTest, CloseGoesBackToTheMainMenu) {
  UIFormReplay* window = Failed(5);
  ASSERT_NE(window, nullptr);
  window->btn_close->onClick().Invoke();
  Seconds(3);
  // Checked first because the next line reads the scene's name through this pointer.
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), std::string(qb::ShellScenes::kMainScene));
}
