/*
 * Checks when ads may be shown and what follows from the SDK's notices. A test sets the player's
 * record and a remote rule, calls ADsLogic or feeds a notice to VantSdkListener::Handle, and
 * compares the calls that reached the fake SDK, the refresh events, the windows and the challenge
 * calls. ADsLogic and UserManager are singletons, so the fixture resets them before and after each
 * test, and some tests reset ADsLogic midway to begin a new run.
 */
#include "services/ads/ADsLogic.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ServicesSdkFixture.h"
#include "fakes/FakeEventSystems.h"
#include "fakes/FakeWindows.h"
#include "fakes/RefreshRecorder.h"
#include "services/record/UserManager.h"

using qb::ADsLogic;
using qb::UserManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Inter = qb::CollectData::InterVideoType;
using Reward = ADsLogic::RewardVideoId;

namespace {

class ADsLogicTest : public servicestest::ServicesSdkTest {
 protected:
  void SetUp() override {
    ServicesSdkTest::SetUp();
    ADsLogic::ResetForTests();
    UserManager::ResetForTests();
    Bind();
    // A second launch, so the first-launch rule stays out of the way unless a test asks for it.
    Record().user.gameRecordRef.enterGameTimes = 2;
    Ads().Init();
    recorder.emplace();
    engine().Run(1);
    // Drops what binding, Init and the first frame sent, so tests see only their own calls.
    fake->calls.clear();
  }
  void TearDown() override {
    ADsLogic::ResetForTests();
    UserManager::ResetForTests();
    ServicesSdkTest::TearDown();
  }
  static ADsLogic& Ads() { return *ADsLogic::GetInstance(); }
  static UserManager& Record() { return *UserManager::GetInstance(); }
  // The SDK's remote value of a key (a JSON object text).
  void Remote(const std::string& key, const std::string& json) {
    qb::RemoteConfig::ResetForTests();
    // The fake answers by the full text of a call, so this changes one key and leaves the answers
    // for other keys in place.
    fake->answersByCall["getRemoteConfigString(" + key + ")"] = json;
  }
  // The SDK calls of one step, without the remote-configuration lookups.
  std::vector<std::string> Calls(const std::function<void()>& step) {
    // Clearing first limits the result to this step, but it also discards earlier calls that a
    // test has not read yet.
    fake->calls.clear();
    step();
    std::vector<std::string> lines;
    // A find from the back limited to position 0 is a prefix test.
    for (const std::string& line : fake->CallLines())
      if (line.rfind("getRemoteConfigString", 0) != 0) lines.push_back(line);
    return lines;
  }
  bool InterstitialShown() {
    // This is a real request, not a query: when it passes, it becomes the ad from which the next
    // gap is measured.
    auto calls = Calls([] { Ads().ShowFullAd(Inter::eLevelWin, "passlevel"); });
    return std::find(calls.begin(), calls.end(), "showFullAd(passlevel)") != calls.end();
  }

  servicestest::FakeWindows windows;
  servicestest::FakeChallenge challenge;
  std::optional<servicestest::RefreshRecorder> recorder;
};

}  // namespace

TEST_F(ADsLogicTest, AnInterstitialPassesOnlyWhenEveryRuleAllowsIt) {
  struct Case {
    const char* name;
    std::string rule;  // the remote "inter_shown" value
    int topLevel;
    int launches;
    bool removeAds, firstPurchase;
    bool shown;
  };
  const std::vector<Case> cases{
      {"the defaults on a later launch", R"({})", 1, 2, false, false, true},
      {"ad removal owned", R"({})", 1, 2, true, false, false},
      {"the first-purchase mark", R"({})", 1, 2, false, true, false},
      {"switched off", R"({"show":false})", 9, 5, false, false, false},
      {"below the lowest top level", R"({"level":5})", 4, 5, false, false, false},
      {"at the lowest top level", R"({"level":5})", 5, 5, false, false, true},
      {"the first launch without firstopen", R"({"firstopen":false})", 9, 1, false, false, false},
      {"the first launch with firstopen", R"({"firstopen":true})", 9, 1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No frame runs between rows, so without a fresh run an ad shown in one row could count
    // against the next.
    ADsLogic::ResetForTests();
    Remote("inter_shown", c.rule);
    Record().user.topLevelId = c.topLevel;
    Record().user.gameRecordRef.enterGameTimes = c.launches;
    Record().IsRemoveAds(c.removeAds);
    Record().user.isFirstPurchase = c.firstPurchase;
    EXPECT_EQ(InterstitialShown(), c.shown);
  }
}

TEST_F(ADsLogicTest, AShownInterstitialIsReportedAndAMissingRuleRefusesIt) {
  // A gap of 0 s takes the spacing rule out of this test.
  Remote("inter_shown", R"({"space":0})");
  Record().user.topLevelId = 12;
  // The report goes out before the SDK call and carries the top level set above, 12.
  EXPECT_THAT(Calls([] { Ads().ShowFullAd(Inter::eChallengeWin, "passlevel"); }),
              ElementsAre("trackEventToFirebase(inter, show,show_challengeWin,level,12)", "showFullAd(passlevel)"));
  // without an SDK value and without local defaults there is no rule
  Remote("inter_shown", "");
  EXPECT_FALSE(InterstitialShown());
}

TEST_F(ADsLogicTest, InterstitialsKeepTheirGapFromTheLastOneLetThrough) {
  Remote("inter_shown", R"({"space":60})");
  EXPECT_TRUE(InterstitialShown());  // the first of a run
  engine().Run(30 * 60);
  EXPECT_FALSE(InterstitialShown());  // 30 s after
  // The refused attempt at 30 s must not restart the gap: measured from there only 31 s would have
  // passed and this one would be refused too.
  engine().Run(31 * 60);
  EXPECT_TRUE(InterstitialShown());  // 61 s after the first
  // Straight after the ad just let through, so the new gap has only begun.
  EXPECT_FALSE(InterstitialShown());
}

TEST_F(ADsLogicTest, TheBannerIsRequestedOncePerRunWhenItsRuleAllows) {
  Remote("banner_shown", R"({"firstopen":false})");
  Record().user.gameRecordRef.enterGameTimes = 1;
  // A refusal must not use up the run's one request, or the second launch below would get no
  // banner.
  EXPECT_THAT(Calls([] { Ads().ShowBanner(4); }), IsEmpty());  // the first launch
  Record().user.gameRecordRef.enterGameTimes = 2;
  EXPECT_THAT(Calls([] { Ads().ShowBanner(4); }), Contains("showBanner(4)"));
  EXPECT_THAT(Calls([] { Ads().CloseBanner(); }), ElementsAre("closeBanner()"));
  // Closing the banner does not allow another request in the same run.
  EXPECT_THAT(Calls([] { Ads().ShowBanner(4); }), IsEmpty());
  // In a new run the banner would be allowed again, so the empty result below comes from the ad
  // removal alone.
  ADsLogic::ResetForTests();
  Record().IsRemoveAds(true);
  EXPECT_THAT(Calls([] { Ads().ShowBanner(4); }), IsEmpty());
}

TEST_F(ADsLogicTest, RevivalVideosCountAgainstTheirLimitUntilTheNextLevel) {
  Remote("show_revival_video", R"({"times":1,"level":3})");
  Record().user.topLevelId = 3;
  EXPECT_TRUE(Ads().IsCanRevivalNormal());
  // The request itself uses up the limit; no reward notice has arrived when the next check already
  // says no.
  EXPECT_THAT(Calls([] { Ads().ShowRewardADWithLoading(0, false); }), ElementsAre("showRewardAd(0)"));
  EXPECT_FALSE(Ads().IsCanRevivalNormal());
  EXPECT_THAT(Calls([] { Ads().ShowRewardADWithLoading(0, false); }), IsEmpty());
  Ads().ResetTimes();
  EXPECT_THAT(Calls([] { Ads().ShowRewardADWithLoading(0, false); }), ElementsAre("showRewardAd(0)"));
  // below the lowest top level there is none
  Ads().ResetTimes();
  // The count was just reset, so only the level, 2 against the required 3, can refuse here.
  Record().user.topLevelId = 2;
  EXPECT_FALSE(Ads().IsCanRevivalNormal());
  // the challenge's own limit
  Remote("challenge_revival_video", R"({"times":1})");
  // Id 2 has its own rule and count, untouched by the requests for id 0 above.
  EXPECT_THAT(Calls([] { Ads().ShowRewardADWithLoading(2, false); }), ElementsAre("showRewardAd(2)"));
  EXPECT_THAT(Calls([] { Ads().ShowRewardADWithLoading(2, false); }), IsEmpty());
  // other videos have no limit
  EXPECT_THAT(Calls([] {
                Ads().ShowRewardADWithLoading(3, false);
                Ads().ShowRewardADWithLoading(3, false);
              }),
              ElementsAre("showRewardAd(3)", "showRewardAd(3)"));
}

TEST_F(ADsLogicTest, WithLoadingTheVideoStartsWhenTheLoadingPopUpEnds) {
  Ads().ShowRewardADWithLoading(3, true);
  EXPECT_THAT(windows.log, ElementsAre("PopUpLoading"));
  // One second, half of the pop-up's time; with the 70 frames below it comes to about 2.2 s.
  engine().Run(60);
  EXPECT_THAT(fake->CallLines(), Not(Contains("showRewardAd(3)")));
  engine().Run(70);  // past the pop-up's 2 s
  EXPECT_THAT(fake->CallLines(), Contains("showRewardAd(3)"));
  // a pop-up that cannot open shows nothing, and the revival stays counted
  windows.failLoading = true;
  Remote("show_revival_video", R"({"times":2})");
  fake->calls.clear();
  Ads().ShowRewardADWithLoading(0, true);
  engine().Run(200);
  EXPECT_THAT(fake->CallLines(), Not(Contains("showRewardAd(0)")));
  // The count rises when the video is asked for, before the pop-up is tried.
  EXPECT_EQ(Ads().NormalRevivalTimes(), 1);
}

TEST_F(ADsLogicTest, AFinishedVideoRewardsByItsId) {
  struct Case {
    int rewardId;
    std::vector<std::string> analytics;
    std::vector<std::string> refreshed;
    std::vector<std::string> challengeCalls;
  };
  // A number used nowhere else here, so AddVideoOverId(77) proves that the level comes from the
  // challenge.
  challenge.curLevelId = 77;
  // Ids 0 and 2 raise the same refresh but report different names. Only id 1 records the level as
  // watched and saves it, and the unknown id 9 must leave all three lists empty.
  const std::vector<Case> cases{
      {0,
       {"trackEventToZel(ads_video, video_type,revival,video_mode,success)", "trackEventToFirebase(video, success,success_revival,level,1)"},
       {"RefreshPlayOnAd"},
       {}},
      {1,
       {"trackEventToZel(ads_video, video_type,challenge,video_mode,success)",
        "trackEventToFirebase(video, success,success_challenge,level,1)"},
       {"RefreshChallengePlay"},
       {"AddVideoOverId(77)", "SaveData"}},
      {2,
       {"trackEventToZel(ads_video, video_type,challengeRevival,video_mode,success)",
        "trackEventToFirebase(video, success,success_challengeRevival,level,1)"},
       {"RefreshPlayOnAd"},
       {}},
      {3,
       {"trackEventToZel(ads_video, video_type,daily_quest,video_mode,success)",
        "trackEventToFirebase(video, success,success_DailyQuest,level,1)"},
       {"RefreshDailyTaskAd"},
       {}},
      {9, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardId);
    fake->calls.clear();
    recorder->heard.clear();
    challenge.calls.clear();
    // The leading 0 marks a finished video, and the second field is the reward id; a failure
    // arrives with a leading 1.
    qb::VantSdkListener::Handle("onReceiveReward", "0|" + std::to_string(c.rewardId) + "|reward");
    EXPECT_EQ(fake->CallLines(), c.analytics);
    EXPECT_EQ(recorder->heard, c.refreshed);
    EXPECT_EQ(challenge.calls, c.challengeCalls);
  }
}

TEST_F(ADsLogicTest, AShownVideoIsReportedByTheLastIdRequested) {
  // The show notice below carries no id, so the report depends on the one remembered from this
  // request.
  Ads().ShowRewardAd(1);
  fake->calls.clear();
  qb::VantSdkListener::Handle("onVideoAdShow", "reward");
  EXPECT_THAT(fake->CallLines(), ElementsAre("trackEventToFirebase(video, adshow,adshow_challenge,level,1)"));
  EXPECT_THAT(challenge.calls, ElementsAre("SaveData"));
  EXPECT_THAT(recorder->heard, ElementsAre("RefreshChallengePlay"));
  // An id without a report of its own: the notice is accepted and nothing is sent.
  Ads().ShowRewardAd(7);
  fake->calls.clear();
  qb::VantSdkListener::Handle("onVideoAdShow", "reward");
  EXPECT_THAT(fake->CallLines(), IsEmpty());
}

TEST_F(ADsLogicTest, AFailedVideoShowsTheNoConnectionTipAndAClosedInterstitialIsCounted) {
  qb::VantSdkListener::Handle("onReceiveReward", "1|0");
  EXPECT_THAT(windows.log, ElementsAre("PopUpTips"));
  EXPECT_THAT(windows.tips.shown, ElementsAre(qb::IUIFormTips::TipsType::Nowifi));
  Remote("inter_shown", R"({})");
  // The closing notice names only the placement, so the levelLose in the report comes from the
  // kind remembered here.
  Ads().ShowFullAd(Inter::eLevelLose, "passlevel");
  fake->calls.clear();
  qb::VantSdkListener::Handle("onFullAdClosed", "passlevel");
  EXPECT_THAT(fake->CallLines(), ElementsAre("trackEventToFirebase(inter, success,success_levelLose,level,1)"));
  EXPECT_EQ(Record().FullCount(), 1);
  // other kinds and other interstitial events change nothing
  qb::VantSdkListener::Handle("onFullAdClicked", "passlevel");
  qb::VantSdkListener::Handle("onBannerAdClicked", "x");
  // Still 1: a click is not a close, so only the closed interstitial was counted.
  EXPECT_EQ(Record().FullCount(), 1);
}
