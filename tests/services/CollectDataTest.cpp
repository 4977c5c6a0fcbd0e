/*
 * Fires the static tracking calls of CollectData and compares the text of the SDK calls they
 * cause, platform, event name and data included. Some events also take numbers from an installed
 * player record, which the fixture replaces with one the tests can fill. Sent empties the fake
 * SDK's log, runs one event and returns the lines it left, so each expectation sees that event
 * alone.
 */
#include "services/analytics/CollectData.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "ServicesSdkFixture.h"
#include "services/analytics/IAnalyticsRecord.h"
#include "services/stats/LevelInfo.h"

using qb::CollectData;
using qb::ItemType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using State = CollectData::VideoState;
using Inter = CollectData::InterVideoType;
using Shop = CollectData::ShowShopType;

namespace {
// A player record made of plain fields, which a test sets before it fires an event. The defaults
// describe a player at level 1 who has passed and paid nothing.
class FakeRecord : public qb::IAnalyticsRecord {
 public:
  int GetItemCount(ItemType id) const override {
    // The lookup uses find because the method is const and operator[] would insert the missing
    // item. An item that is not in the map counts as 0.
    auto it = items.find(id);
    return it == items.end() ? 0 : it->second;
  }
  int GetTopLevelId() const override { return topLevel; }
  int PasslevelCount() const override { return passed; }
  int PayTimes() const override { return payTimes; }
  int Payment() const override { return payment; }

  std::map<ItemType, int> items;
  int topLevel = 1, passed = 0, payTimes = 0, payment = 0;
};

class CollectDataTest : public servicestest::ServicesSdkTest {
 protected:
  void SetUp() override {
    ServicesSdkTest::SetUp();
    Bind();
    CollectData::SetRecord(&record);
  }
  void TearDown() override {
    // The record is a member of the fixture, so the static pointer to it is cleared before the
    // fixture goes.
    CollectData::SetRecord(nullptr);
    ServicesSdkTest::TearDown();
  }
  std::vector<std::string> Sent(const std::function<void()>& event) {
    // Calls made by the setup or by an earlier event would otherwise show up in this event's
    // lines.
    fake->calls.clear();
    event();
    return fake->CallLines();
  }
  FakeRecord record;
};
}  // namespace

TEST_F(CollectDataTest, EveryEventGoesToItsPlatformWithItsCategoryAndData) {
  // These three values come back in the rows below: level 12 in the purchase and video events, 2
  // and 499 as the counts and payment of the purchase.
  record.topLevel = 12;
  record.payTimes = 2;
  record.payment = 499;
  qb::LevelInfo won;
  won.levelId = 31;
  won.levelState = 1;
  won.startTime = 10;
  // The time sent is the difference cut to whole seconds: 75.9 - 10 = 65.9 gives 65, not 66.
  won.endTime = 75.9f;
  won.remainStep = 4;
  won.stars = 3;
  // Each slot has its own number so that a swap would show. Slots 0 and 1 are sent as free_bomb
  // and free_rocket, after slots 2 to 5, which are sent as vortex_bubble, bubble_charger,
  // laser_bubble and rainbow_bomb.
  won.prop = {1, 2, 3, 4, 5, 6};
  qb::LevelInfo failed = won;
  // Only the state differs from the won level, yet ball_finish changes from 4 to -1: the moves
  // left are reported for a win, while the stars stay 3 in both.
  failed.levelState = 2;
  // An empty list of calls means that the event must send nothing, as for the shop value 6, which
  // has no name to send.
  struct Case {
    std::function<void()> event;
    std::vector<std::string> calls;
  };
  // Some rows show a choice made from the arguments. TrackRateUs with true sends the type setting
  // and drops the level, with false it sends self_level and level 20. A clicked interstitial is
  // named by its type alone, while shown and successful ones carry the state in front.
  const std::vector<Case> cases{
      {[] { CollectData::TrackAppOpen(); }, {"trackEventToZel(app_open, default,default)"}},
      {[] { CollectData::TrackSettingData(true, false, true, false); },
       {"trackEventToZel(setting, vibration,on,music,off,sound,on,notice,off)"}},
      {[] { CollectData::TrackRepeatLv(14); }, {"trackEventToZel(repeat_level, level,14)"}},
      {[&] { CollectData::TrackStartLevel(won); },
       {"trackEventToZel(start_level, level_id,31,result,1,time,65,vortex_bubble,3,bubble_charger,4,laser_bubble,5,"
        "rainbow_bomb,6,free_bomb,1,free_rocket,2,ball_finish,4,star,3)"}},
      {[&] { CollectData::TrackStartLevel(failed); },
       {"trackEventToZel(start_level, level_id,31,result,2,time,65,vortex_bubble,3,bubble_charger,4,laser_bubble,5,"
        "rainbow_bomb,6,free_bomb,1,free_rocket,2,ball_finish,-1,star,3)"}},
      {[] { CollectData::TrackShowSHopData(Shop::eProp3); }, {"trackEventToZel(show_shop, avenues,prop3)"}},
      {[] { CollectData::TrackShowSHopData(static_cast<Shop>(6)); }, {}},
      {[] { CollectData::TrackPay(3); }, {"trackEventToZel(purchase, counts,2,level,12,payid,3,payment,499)"}},
      {[] { CollectData::TrackCoins("shop", -200); }, {"trackEventToZel(coins, shop,-200)"}},
      {[] { CollectData::TrackDailyTask("task_3"); }, {"trackEventToZel(daily_task, task_3,1)"}},
      {[] { CollectData::TrackRateUs(true, "like", -1); }, {"trackEventToZel(rate_us, type,setting,button,like)"}},
      {[] { CollectData::TrackRateUs(false, "later", 20); }, {"trackEventToZel(rate_us, type,self_level,level,20,button,later)"}},
      {[] { CollectData::TrackButtonFB(true); }, {"trackEventToZel(button_fb, show,1)"}},
      {[] { CollectData::TrackButtonFB(false); }, {"trackEventToZel(button_fb, click,1)"}},
      {[] { CollectData::TrackGoogleLogin(); }, {"trackEventToZel(google_login, default,default)"}},
      {[] { CollectData::TrackFastrace("join,1"); }, {"trackEventToZel(fast_race, join,1)"}},
      {[] { CollectData::TrackDrill("dig,2"); }, {"trackEventToZel(drill, dig,2)"}},
      {[] { CollectData::TrackNoAds("show,1"); }, {"trackEventToZel(push_pack, show,1)"}},
      {[] { CollectData::TrackCardCollection("draw,1"); }, {"trackEventToZel(card_collection, draw,1)"}},
      {[] { CollectData::TrackRank("open,1"); }, {"trackEventToZel(rank, open,1)"}},
      {[] { CollectData::TrackRewardAd("revival", "success"); }, {"trackEventToZel(ads_video, video_type,revival,video_mode,success)"}},
      {[] { CollectData::TrackInterVideo(State::eVideoShow, Inter::eChallengeWin); },
       {"trackEventToFirebase(inter, show,show_challengeWin,level,12)"}},
      {[] { CollectData::TrackInterVideo(State::eSuccess, Inter::eLevelWin); },
       {"trackEventToFirebase(inter, success,success_levelWin,level,12)"}},
      {[] { CollectData::TrackInterVideo(State::eClick, Inter::eLevelExit); }, {"trackEventToFirebase(inter, levelExit,level,12)"}},
      {[] { CollectData::TrackRewardVideo(State::eVideoShow, 3); }, {"trackEventToFirebase(video, allshow,allshow_DailyQuest,level,12)"}},
      {[] { CollectData::TrackRewardVideo(State::eUpLoading, 2); },
       {"trackEventToFirebase(video, uploading,uploading_challengeRevival,level,12)"}},
      {[] { CollectData::NetworkTrack("show"); }, {"trackEventToFirebase(player_network_show, default,default)"}},
      {[] { CollectData::TrackEvent(CollectData::EventPlatform::Facebook, "c", "d"); }, {"trackEventToFacebook(c, d)"}},
  };
  // The index is printed because the event is a function and cannot name itself in a failure
  // message.
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_THAT(Sent(cases[i].event), ElementsAreArray(cases[i].calls)) << "case " << i;
}

// The kind 9 has no name, so the text ends after the underscore, but the event is still sent.
TEST_F(CollectDataTest, TheRewardedVideoEventAtTopLevelThreeForAnUnknownKind) {
  record.topLevel = 3;
  EXPECT_THAT(Sent([] { CollectData::TrackRewardVideo(State::eAdShow, 9); }),
              ElementsAre("trackEventToFirebase(video, adshow,adshow_,level,3)"));
}

TEST_F(CollectDataTest, LaunchCountsSendTheirConversionEvents) {
  struct Case {
    int times;
    std::vector<std::string> calls;
  };
  // Two rules overlap here. Certain counts have an event of their own, and multiples of five add
  // a_op_5_times, so 5 and 10 send two events while 15 sends just the second. 0 also divides by
  // five but must send nothing.
  for (const Case& c : {Case{1, {}},
                        Case{3, {"trackEventToConversion(a_op_3, default,default)"}},
                        Case{5, {"trackEventToConversion(a_op_5, default,default)", "trackEventToConversion(a_op_5_times, default,default)"}},
                        Case{7, {"trackEventToConversion(a_op_7, default,default)"}},
                        Case{10, {"trackEventToConversion(a_op_10, default,default)", "trackEventToConversion(a_op_5_times, default,default)"}},
                        Case{15, {"trackEventToConversion(a_op_5_times, default,default)"}},
                        Case{0, {}}})
    EXPECT_THAT(Sent([&] { CollectData::TrackEnterGameTimes(c.times); }), ElementsAreArray(c.calls)) << c.times;
}

TEST_F(CollectDataTest, PassedLevelMilestones) {
  struct Case {
    int level;
    std::vector<std::string> calls;
  };
  // A level has to be a listed milestone: 70 and 100 are, while 110 sends nothing although it is a
  // multiple of ten too.
  for (const Case& c : {Case{70, {"trackEventToConversion(player_passlevel_70, default,default)"}},
                        Case{7, {"trackEventToConversion(player_passlevel_7, default,default)"}},
                        Case{100, {"trackEventToConversion(player_passlevel_100, default,default)"}},
                        Case{110, {}}, Case{71, {}}})
    EXPECT_THAT(Sent([&] { CollectData::WinLv(c.level); }), ElementsAreArray(c.calls)) << c.level;
}

TEST_F(CollectDataTest, TheFirstOpenEventReportsTheItemCountsUnderTheirNames) {
  // This record is passed as an argument and not installed. The installed one still has level 1
  // and nothing passed, so the 9 and 5 below can only come from the argument.
  FakeRecord first;
  first.items = {{ItemType::Golds, 500}, {ItemType::VortexBall, 1}, {ItemType::AddThreeBall, 2},
                 {ItemType::LightingBall, 3}, {ItemType::ColourfulBall, 4}};
  first.topLevel = 9;
  first.passed = 5;
  // The names sent differ from the item names: ColourfulBall goes out as rainbow_bomb with 4 and
  // LightingBall as laser_bubble with 3, in that order.
  EXPECT_THAT(Sent([&] { CollectData::TrackFirstOpen(first); }),
              ElementsAre("trackEventToZel(first_open_event, coins,500,vortex_bubble,1,bubble_charger,2,"
                          "rainbow_bomb,4,laser_bubble,3,maxlevel,9,level_daily,5)"));
}

TEST_F(CollectDataTest, WithoutAPlayerRecordTheCountersReadAsZero) {
  CollectData::SetRecord(nullptr);
  // The pay id is still 3, because it comes from the argument and not from the record.
  EXPECT_THAT(Sent([] { CollectData::TrackPay(3); }), ElementsAre("trackEventToZel(purchase, counts,0,level,0,payid,3,payment,0)"));
}
