// UserManager::Load: the first run, the upgrade and day rollover steps, the launch count, and
// saved records that are old, partly wrong or unreadable.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "RecordFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/sound/SoundManager.h"

using qb::ItemType;
using qb::UserManager;
using qb::UserRef;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
// Exercises what a launch does to the stored player record. Most tests write a record, call
// Restart to begin a new run over the same data, call Load and then compare the record in memory,
// the saved copy and the analytics events. That order matters, because Load acts only once in a
// run. Typed records go in through Store, while StoreDocument and direct cache writes supply
// shapes that a UserRef cannot express. TakeAnalytics also empties the list of events, so a call
// before Load leaves just the events of that load.
class UserManagerLoadTest : public servicestest::RecordTest {
 protected:
  // Writes under the name Load reads from but goes around UserRef, so members can be missing,
  // unknown or of the wrong kind.
  void StoreDocument(const nlohmann::json& document) {
    qb::FileCacheUtil::WriteLocal(UserManager::kCacheName, nlohmann::json::to_cbor(document));
  }
};

// Compared as a whole map, so an extra starting item fails just like a wrong count.
const std::map<ItemType, int32_t> kFirstRunItems{{ItemType::Golds, 500},
                                                 {ItemType::VortexBall, 3},
                                                 {ItemType::AddThreeBall, 3},
                                                 {ItemType::LightingBall, 3},
                                                 {ItemType::ColourfulBall, 3}};
}  // namespace

TEST_F(UserManagerLoadTest, AFirstRunGetsTheStartingItemsCountsTheLaunchAndSaves) {
  Manager().Load();

  const UserRef& user = User();
  EXPECT_EQ(user.items, kFirstRunItems);
  // The first launch counts itself, so the value is 1 and not 0.
  EXPECT_EQ(user.gameRecordRef.enterGameTimes, 1);
  EXPECT_EQ(user.version, 1);
  EXPECT_EQ(user.lastMaxLv, qb::LevelManager::MAX_LEVEL_COUNT);
  EXPECT_EQ(user.lastDay, Today());
  EXPECT_TRUE(Manager().IsFirstEnterGameToday());
  EXPECT_EQ(user.topLevelId, 1);
  EXPECT_EQ(user.drillRef.nextChestRow, -1);
  // ElementsAre fixes the number and order of events, so it also shows that a first launch sends
  // no launch count event.
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre("trackEventToZel(first_open_event, coins,500,vortex_bubble,3,bubble_charger,3,rainbow_bomb,3,"
                          "laser_bubble,3,maxlevel,1,level_daily,0)",
                          "trackEventToZel(setting, vibration,on,music,on,sound,on,notice,on)",
                          "trackEventToZel(app_open, default,default)"));
  // Holds only if the record was saved after the last change Load made to it.
  EXPECT_EQ(Saved(), user);
}

TEST_F(UserManagerLoadTest, OnlyTheFirstLoadOfARunDoesAnything) {
  Manager().Load();
  // Spends 100 of the 500 coins without saving. If the second Load read the cache again, the count
  // would return to 500 instead of staying at 400.
  Manager().AddItemCount(ItemType::Golds, -100, false, false, false);
  TakeAnalytics();

  Manager().Load();

  EXPECT_EQ(Manager().GetItemCount(ItemType::Golds), 400);
  EXPECT_EQ(User().gameRecordRef.enterGameTimes, 1);
  EXPECT_TRUE(TakeAnalytics().empty());
}

TEST_F(UserManagerLoadTest, ALaterLocalDayReportsAndClearsTheDayCountersOnlyOnce) {
  struct Case {
    const char* name;
    // Days added to today for the saved day; a positive number puts the saved day in the future.
    double lastDayFromToday;
    bool rollsOver;
  };
  // Only a saved day before today rolls over. With the clock set back, the saved day lies 3 ahead
  // and stays there, and the counters stay too.
  for (const Case& c : {Case{"yesterday", -1, true}, Case{"a year ago", -365, true}, Case{"earlier today", 0, false},
                        Case{"clock set back", 3, false}}) {
    SCOPED_TRACE(c.name);
    UserRef saved = LaunchedToday();
    saved.lastDay = Today() + c.lastDayFromToday;
    saved.items = {{ItemType::Golds, 70}};
    saved.dailyDataRef.passlevelCount = 6;
    saved.remoteRef.updateFormShowTimes = 2;
    saved.cardRef.isGetFreeCard = true;
    Store(saved);
    Restart();
    // Drops the events recorded so far, so that events.front() below is the first one of this
    // load.
    TakeAnalytics();

    Manager().Load();

    const UserRef& user = User();
    EXPECT_EQ(Manager().IsFirstEnterGameToday(), c.rollsOver);
    EXPECT_EQ(user.lastDay, c.rollsOver ? Today() : saved.lastDay);
    EXPECT_EQ(user.dailyDataRef.passlevelCount, c.rollsOver ? 0 : 6);
    EXPECT_EQ(user.remoteRef.updateFormShowTimes, c.rollsOver ? 0 : 2);
    // The flag was saved as true and a rollover clears it, hence the negation.
    EXPECT_EQ(user.cardRef.isGetFreeCard, !c.rollsOver);
    std::vector<std::string> events = TakeAnalytics();
    // Asserted, because front() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    // The day's first launch reports yesterday's passed levels before they are cleared.
    EXPECT_EQ(events.front().find("first_open_event") != std::string::npos, c.rollsOver);
    if (c.rollsOver) {
      EXPECT_THAT(events.front(), HasSubstr("coins,70,"));
      EXPECT_THAT(events.front(), HasSubstr("level_daily,6)"));
    }
  }
}

TEST_F(UserManagerLoadTest, OnlyARecordOfVersionZeroOrLessGetsItsVolumesReset) {
  struct Case {
    int version;
    float volumeAfter;
    int versionAfter;
  };
  // An old record moves up by one version per load: -1 ends at 0 and 0 at 1. From version 1 on,
  // both the version and the saved volume of 0.25 stay.
  for (const Case& c : {Case{-1, 1.0f, 0}, Case{0, 1.0f, 1}, Case{1, 0.25f, 1}, Case{4, 0.25f, 4}}) {
    SCOPED_TRACE(c.version);
    UserRef saved = LaunchedToday();
    saved.version = c.version;
    saved.musicVolume = 0.25f;
    saved.soundVolume = 0.25f;
    Store(saved);
    Restart();

    Manager().Load();

    EXPECT_EQ(User().musicVolume, c.volumeAfter);
    EXPECT_EQ(User().soundVolume, c.volumeAfter);
    EXPECT_EQ(User().version, c.versionAfter);
  }
}

TEST_F(UserManagerLoadTest, TheSavedSettingsReachTheSoundManagerAndTheHaptics) {
  UserRef saved = LaunchedToday();
  // Music and sound get opposite values, so mixing up the two channels would show. The record
  // stores "can play" while the sound manager is asked for "mute", so the expectations are
  // inverted.
  saved.isMusicCanPlay = false;
  saved.isSoundCanPlay = true;
  saved.isShake = false;
  saved.isNotice = false;
  Store(saved);
  Restart();

  Manager().Load();

  EXPECT_TRUE(qb::SoundManager::GetInstance()->IsMusicMute());
  EXPECT_FALSE(qb::SoundManager::GetInstance()->IsSoundMute());
  EXPECT_FALSE(engine::Haptics::IsEnabled());
  EXPECT_THAT(TakeAnalytics(),
              ::testing::Contains("trackEventToZel(setting, vibration,off,music,off,sound,on,notice,off)"));
}

TEST_F(UserManagerLoadTest, ALaunchCountIsReportedAndAToldLevelCountIsKept) {
  UserRef saved = LaunchedToday();
  // The load raises the saved 4 to 5 before reporting, so the event names carry 5.
  saved.gameRecordRef.enterGameTimes = 4;
  saved.lastMaxLv = 1800;
  Store(saved);
  Restart();

  Manager().Load();

  EXPECT_EQ(User().gameRecordRef.enterGameTimes, 5);
  EXPECT_EQ(User().lastMaxLv, 1800);
  // The saved day is today, so no first_open_event is sent.
  EXPECT_THAT(TakeAnalytics(), ElementsAre("trackEventToConversion(a_op_5, default,default)",
                                           "trackEventToConversion(a_op_5_times, default,default)",
                                           ::testing::StartsWith("trackEventToZel(setting,"),
                                           "trackEventToZel(app_open, default,default)"));
}

TEST_F(UserManagerLoadTest, ARecordOfAnOlderBuildGetsItsMissingSubRecordsAndMapsFresh) {
  // With today's date and version 1, neither the day rollover nor the volume reset adds changes of
  // its own.
  StoreDocument({{"topLevelId", 40}, {"lastDay", Today()}, {"version", 1}, {"lastMaxLv", 900}});
  Restart();

  Manager().Load();

  const UserRef& user = User();
  EXPECT_EQ(user.topLevelId, 40);
  // A saved record is no first run: no starting items.
  EXPECT_TRUE(user.items.empty());
  EXPECT_EQ(user.drillRef, qb::DrillRef{});
  EXPECT_EQ(user.cardRef, qb::CardRef{});
  EXPECT_EQ(user.challengeRef, qb::ChallengeRef{});
  EXPECT_FALSE(user.challengeRef.finishLevelId.has_value());
  // The missing sub-record starts at zero launches, and this load counts one.
  EXPECT_EQ(user.gameRecordRef.enterGameTimes, 1);
  EXPECT_EQ(Saved(), user);
}

TEST_F(UserManagerLoadTest, AMemberOfTheWrongKindIsLoggedAndTakesItsDefaultWhileTheRestLoads) {
  StoreDocument({{"topLevelId", "forty"},
                 {"isShake", false},
                 {"musicVolume", 0.5},
                 {"lastDay", Today()},
                 {"version", 2},
                 {"stars", {{"1", 3}, {"2", "three"}, {"x", 2}, {"7", 1}}},
                 {"items", 12},
                 {"nickName", nullptr},
                 {"googleID", 77},
                 {"drillRef", {{"fuelCount", 9}, {"collection", {20, "21", 22}}}},
                 {"futureField", {1, 2, 3}}});
  Restart();

  Manager().Load();

  const UserRef& user = User();
  EXPECT_EQ(user.topLevelId, 1);
  EXPECT_FALSE(user.isShake);
  EXPECT_EQ(user.musicVolume, 0.5f);
  // Map entries are judged one by one: "2" is dropped for its value and "x" for its key, while 1
  // and 7 survive.
  EXPECT_EQ(user.stars, (std::map<int32_t, int32_t>{{1, 3}, {7, 1}}));
  // Here the member itself is no map, so all of it falls back to empty.
  EXPECT_TRUE(user.items.empty());
  EXPECT_FALSE(user.nickName.has_value());
  EXPECT_EQ(user.googleID, "");
  EXPECT_EQ(user.drillRef.fuelCount, 9);
  // Only the text "21" at index 1 is left out; its neighbours stay.
  EXPECT_EQ(user.drillRef.collection, (std::set<int32_t>{20, 22}));
  // The space after the name ends it, so "stars.2 " cannot match a message about "stars.25".
  for (const char* member : {"topLevelId", "stars.2", "stars.x", "items", "googleID", "drillRef.collection[1]"})
    EXPECT_TRUE(Logged(std::string("UserConfig: ") + member + " ")) << member;
}

TEST_F(UserManagerLoadTest, AnUnreadableRecordIsKeptAsideAndAFreshFirstRunRecordStarts) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  for (const Case& c : {Case{"not CBOR", {0xFF, 0x00, 0x13, 0x37, 0x42}},
                        Case{"CBOR of a list", nlohmann::json::to_cbor(nlohmann::json::array({1, 2, 3}))},
                        Case{"cut short", [] {
                               // Half of a valid record is an object that breaks off, unlike the
                               // list above, which is sound CBOR with the wrong top level.
                               auto bytes = UserManager::Serialize(UserRef{});
                               bytes.resize(bytes.size() / 2);
                               return bytes;
                             }()}}) {
    SCOPED_TRACE(c.name);
    qb::FileCacheUtil::WriteLocal(UserManager::kCacheName, c.bytes);
    Restart();

    Manager().Load();

    // Each round expects its own bytes, so a newly set aside record replaces the one from the
    // round before.
    EXPECT_EQ(qb::FileCacheUtil::ReadLocal(UserManager::kUnreadableCacheName), c.bytes);
    EXPECT_TRUE(Logged("cannot be read"));
    // The replacement counts as a first run and gets the starting items, unlike an old but
    // readable record.
    EXPECT_EQ(User().items, kFirstRunItems);
    EXPECT_EQ(Saved(), User());
  }
}
