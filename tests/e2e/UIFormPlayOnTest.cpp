// The continue offer over a level whose shots ran out, from the shipped layout: the price and the
// stage by the continues already bought, the coin and the video continues, the poll for a video,
// giving up, and one continue per opening; with its pictures.
#include "screens/levelend/UIFormPlayOn.h"

#include "LevelEndFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/fakes/FakeEventSystems.h"
#include "screens/levelend/UIFormReplay.h"
#include "services/refresh/UI_Base_EventName.h"

namespace {

using qb::UIFormPlayOn;

// Each test here brings a level to zero shots, which opens the offer, and then continues or gives
// up. The record's count of continues carries over between openings in the same level, so a loop
// over offers walks through the prices and stages.
class UIFormPlayOnTest : public e2etest::LevelEndTest {
 protected:
  // Reports a missing window but still returns the null, because a gtest ASSERT cannot be used in
  // a function that returns a value. Callers assert on the result themselves.
  UIFormPlayOn* Offer() {
    RunOutOfShots();
    auto* window = Window<UIFormPlayOn>();
    EXPECT_NE(window, nullptr) << "the shots ran out";
    return window;
  }
  // Reads the object's own active flag, not its parents'. An empty handle counts as not shown.
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
  template <class C>
  static bool Shown(const engine::Handle<C>& c) { return c && c->gameObject()->activeSelf(); }
};

}  // namespace

// The price is 500 times one more than the continues bought, held at 1500: 0 gives 500, 1 gives
// 1000, and both 2 and 7 give 1500. The stage equals the count up to 2, but stays 0 while the
// rocket is locked.
TEST(UIFormPlayOnPriceTest, ThePriceAndTheStageGrowWithTheContinuesBought) {
  struct Case {
    int32_t bought;
    int32_t price, stageUnlocked;
  };
  for (const Case& c : {Case{0, 500, 0}, Case{1, 1000, 1}, Case{2, 1500, 2}, Case{3, 1500, 2}, Case{7, 1500, 2}}) {
    EXPECT_EQ(UIFormPlayOn::Price(c.bought), c.price) << c.bought;
    EXPECT_EQ(UIFormPlayOn::CoinStage(c.bought, true), c.stageUnlocked) << c.bought;
    EXPECT_EQ(UIFormPlayOn::CoinStage(c.bought, false), 0) << "the free rocket still locked, " << c.bought;
  }
}

TEST_F(UIFormPlayOnTest, CoinContinuesCostMoreEachTimeAndFromTheSecondOnShowTheFreeBoosters) {
  Play(9, 9);  // the free rocket is unlocked from top level 9 on
  // Three continues cost 500, 1000 and 1500, together 3000, so the coins never run short in the
  // loop.
  SetCoins(5000);
  for (int bought = 0; bought < 3; ++bought) {
    UIFormPlayOn* window = Offer();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tb_coin->text(), std::to_string(UIFormPlayOn::Price(bought)));
    // Checks all three looks, so that a stage left visible from an earlier opening fails as well
    // as a missing one.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Shown(window->phase[static_cast<size_t>(p)]), p == bought) << bought;
    {
      Seconds(0.5f);
      auto image = Picture("UIFormPlayOn_phase" + std::to_string(bought + 1) + "_no_video");
      ASSERT_TRUE(image);
      EXPECT_GT(Share(*image, 180, 610, 540, 680, Green), 0.6f) << "the coin button";
      EXPECT_GT(Share(*image, 180, 760, 540, 830, Grey), 0.5f) << "the video's placeholder";
    }
    int before = Coins();
    window->btn_coin->onClick().Invoke();
    window->btn_coin->onClick().Invoke();  // a second tap continues nothing
    // Measured after both taps. In the first round 5000 must become 4500; a second charge would
    // leave less.
    EXPECT_EQ(Coins(), before - UIFormPlayOn::Price(bought));
    EXPECT_TRUE(Sent("level_revival," + std::to_string(UIFormPlayOn::Price(bought))));
    Seconds(1);
    EXPECT_EQ(Window<UIFormPlayOn>(), nullptr) << "the window closes after a continue";
    Seconds(1);  // the HUD counts the added shots up before they are the level's
    // The offer opened at zero shots, so the total equals one grant exactly; a doubled grant would
    // show here.
    EXPECT_EQ(Layer().Board()->remainingbubble, UIFormPlayOn::kCoinShots);
    EXPECT_TRUE(Layer().TouchEnabled());
  }
  // One recorded continue per round, although the button was tapped twice in each.
  EXPECT_EQ(qb::DcUtil::GetInstance()->GetCostRetry(), 3);
}

TEST_F(UIFormPlayOnTest, BelowTheFreeRocketEveryContinueShowsTheFirstLook) {
  ASSERT_TRUE(Play(5, 5));
  SetCoins(5000);
  // The second round has one continue bought, which would select look 1 with the rocket unlocked.
  // At level 5 it must stay on look 0.
  for (int bought = 0; bought < 2; ++bought) {
    UIFormPlayOn* window = Offer();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->phase[0]));
    EXPECT_FALSE(Shown(window->phase[1]));
    window->CoinButtonClick();
    Seconds(1);
  }
}

TEST_F(UIFormPlayOnTest, TooFewCoinsSendToTheShopAndTheOfferStays) {
  ASSERT_TRUE(Play(5, 5));
  // One coin below the first price of 500, the nearest amount that must be refused.
  SetCoins(499);
  UIFormPlayOn* window = Offer();
  ASSERT_NE(window, nullptr);
  window->CoinButtonClick();
  Frames(3);
  EXPECT_EQ(Coins(), 499);
  EXPECT_TRUE(Sent("show_shop, avenues,revival"));
  EXPECT_NE(Window<UIFormPlayOn>(), nullptr);
  // This flag marks the opening as used. A refused purchase must leave it unset, or the second
  // press below would do nothing after the coins arrive.
  EXPECT_FALSE(window->continued) << "the coin button stays usable";
  SetCoins(500);
  window->CoinButtonClick();
  EXPECT_EQ(Coins(), 0);
}

TEST_F(UIFormPlayOnTest, AWatchedVideoContinuesWithThreeShotsOnceAndNoCoinContinueFollows) {
  Remote("show_revival_video", R"({"show":true,"level":1,"times":2})");
  // Set before the level starts, so a video is already there when the offer opens and no poll is
  // needed.
  sdk->answers["hasRewardAd"] = true;
  ASSERT_TRUE(Play(5, 5));
  SetCoins(5000);
  UIFormPlayOn* window = Offer();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window->btn_ad));
  EXPECT_FALSE(Shown(window->btn_ad_loading));
  EXPECT_TRUE(Sent("video_type,revival,video_mode,show"));
  Seconds(0.5f);
  auto image = Picture("UIFormPlayOn_phase1_video");
  ASSERT_TRUE(image);
  EXPECT_GT(Share(*image, 180, 610, 540, 680, Green), 0.6f) << "the coin button";
  EXPECT_GT(Share(*image, 180, 770, 540, 830, Purple), 0.5f) << "the video button";
  window->VideoButtonClick();
  EXPECT_TRUE(Sent("video_type,revival,video_mode,click"));
  // The reward arrives as this refresh event, not from the click. The first one continues the
  // level; the coin press and the repeated event after it must change neither coins nor shots.
  qb::UI_Manager::GetInstance()->InvokeRefreshEvent("", qb::UI_Base_EventName::RefreshPlayOnAd);
  window->CoinButtonClick();
  qb::UI_Manager::GetInstance()->InvokeRefreshEvent("", qb::UI_Base_EventName::RefreshPlayOnAd);
  EXPECT_EQ(Coins(), 5000) << "one continue per opening";
  EXPECT_EQ(qb::DcUtil::GetInstance()->GetLevelInfo().videoRetry, 1);
  Seconds(1.1f);  // the HUD counts the added shots up before they are the level's
  // Exactly the video's shots: neither the coin continue nor the second reward event added more.
  EXPECT_EQ(Layer().Board()->remainingbubble, UIFormPlayOn::kVideoShots);
  EXPECT_EQ(Window<UIFormPlayOn>(), nullptr);
}

TEST_F(UIFormPlayOnTest, EveryStageOffersTheVideoBesideTheCoins) {
  Remote("show_revival_video", R"({"show":true,"level":1,"times":5})");
  sdk->answers["hasRewardAd"] = true;
  ASSERT_TRUE(Play(9, 9));
  for (int stage = 0; stage < 3; ++stage) {
    UIFormPlayOn* window = Offer();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->phase[static_cast<size_t>(stage)])) << stage;
    Seconds(0.5f);
    auto image = Picture("UIFormPlayOn_phase" + std::to_string(stage + 1) + "_video");
    ASSERT_TRUE(image);
    EXPECT_GT(Share(*image, 180, 770, 540, 830, Purple), 0.5f) << "the video button, stage " << stage;
    // Closing without buying and then recording a paid retry by hand moves the next offer one
    // stage on, without spending coins or adding shots.
    window->Close(true);
    Frames(2);
    qb::DcUtil::GetInstance()->RetryLevel(qb::DcUtil::RetryType::CostRetry);
  }
}

TEST_F(UIFormPlayOnTest, WithoutAReadyVideoTheLoadingPlaceholderShowsAndTheButtonComesWhenOneIs) {
  Remote("show_revival_video", R"({"show":true,"level":1,"times":2})");
  ASSERT_TRUE(Play(5, 5));
  UIFormPlayOn* window = Offer();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown(window->btn_ad));
  EXPECT_TRUE(Shown(window->btn_ad_loading));
  EXPECT_TRUE(Shown(window->tb_loading));
  EXPECT_FALSE(Shown(window->tb_count));
  // Long enough for a poll to run and find nothing. The wait after the answer changes must also
  // span a poll, because the button appears through it.
  Seconds(3.5f);
  EXPECT_FALSE(Shown(window->btn_ad)) << "still none after a poll";
  sdk->answers["hasRewardAd"] = true;
  Seconds(3);
  EXPECT_TRUE(Shown(window->btn_ad));
  EXPECT_TRUE(Sent("video_type,revival,video_mode,show"));
}

TEST_F(UIFormPlayOnTest, WithTheVideosUsedUpTheCaptionSaysSoAndNoPollRuns) {
  Remote("show_revival_video", R"({"show":true,"level":1,"times":0})");
  // A video is ready on purpose, so the missing button can only come from the allowance of zero.
  sdk->answers["hasRewardAd"] = true;
  ASSERT_TRUE(Play(5, 5));
  UIFormPlayOn* window = Offer();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown(window->btn_ad));
  EXPECT_TRUE(Shown(window->tb_count));
  EXPECT_FALSE(Shown(window->tb_loading));
  Seconds(0.5f);
  auto image = Picture("UIFormPlayOn_phase1_videos_used");
  ASSERT_TRUE(image);
  EXPECT_GT(Share(*image, 180, 760, 540, 830, Grey), 0.5f);
}

TEST_F(UIFormPlayOnTest, GivingUpDropsTheBoardClosesTheOfferAndOpensTheFailedWindow) {
  ASSERT_TRUE(Play(5, 5));
  UIFormPlayOn* window = Offer();
  ASSERT_NE(window, nullptr);
  window->btn_close->onClick().Invoke();
  Seconds(1.5f);
  EXPECT_EQ(Window<UIFormPlayOn>(), nullptr) << "no offer stays behind the failed window";
  EXPECT_NE(Window<qb::UIFormReplay>(), nullptr);
  EXPECT_TRUE(qb::UserManager::GetInstance()->IsFirstFail());
  EXPECT_TRUE(Layer().Turn().Ended());
  // The offer is already closed when this reward comes in. The shots must stay at zero, because
  // the turn has ended and the failed window is up.
  qb::UI_Manager::GetInstance()->InvokeRefreshEvent("", qb::UI_Base_EventName::RefreshPlayOnAd);
  EXPECT_EQ(Layer().Board()->remainingbubble, 0) << "a late video reward continues nothing";
}

TEST_F(UIFormPlayOnTest, GivingUpAChallengeLevelMarksItLostAndGoesToTheMenuWithoutTheFailedWindow) {
  screenstest::FakeChallengeSystem challenge;
  // The system is reached through a global pointer, and this object is local to the test. The last
  // line installs null so that the pointer does not outlive it.
  qb::IScreensChallengeSystem::Install(&challenge);
  ASSERT_TRUE(Play(5, 5));
  // Changed after Play, so an ordinary level runs but giving up takes the challenge branch.
  control->levelType = qb::LevelType::eChallenge;
  UIFormPlayOn* window = Offer();
  ASSERT_NE(window, nullptr);
  window->CloseButtonClick();
  EXPECT_TRUE(challenge.failLevel);
  // Gives the change to the menu scene time to finish before the active scene is read.
  Seconds(3);
  EXPECT_EQ(Window<qb::UIFormReplay>(), nullptr);
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), std::string(qb::ShellScenes::kMainScene));
  qb::IScreensChallengeSystem::Install(nullptr);
}
