// The player record's accessors and properties: what each write stores and whether it saves,
// the sound channels, the item counts and the save form.
#include <gmock/gmock.h>

#include <functional>

#include "RecordFixture.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"

using qb::FormType;
using qb::ItemType;
using qb::UserManager;
using qb::UserRef;

namespace {
// Checks UserManager's accessors against a loaded first-run record. A write can show up in three
// places: the record in memory, the cached copy, and the sound manager, haptics or screens it
// drives. IsSaved compares the first two, which answers "did this write save?" only if both were
// equal beforehand and the write really changed something. State held outside the record, in
// UI_Manager and GameData, is reset before the record fixture closes.
class UserManagerTest : public servicestest::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // Nothing was stored, so this gives the first-run record that later tests count from: 500
    // coins and 3 of each ball item.
    Manager().Load();
  }
  void TearDown() override {
    qb::UI_Manager::ResetForTests();
    // Volume and isFirstFail are static and would otherwise carry over into the next test.
    qb::GameData::ResetForTests();
    RecordTest::TearDown();
  }
  // Whether the cache holds the record as it is now.
  bool IsSaved() { return Saved() == User(); }
};
}  // namespace

TEST_F(UserManagerTest, EachWriteStoresItsValueAndSavesOnlyWhereTheRecordMustLast) {
  struct Case {
    const char* name;
    // Has to write something other than the baseline value. An unchanged record would still equal
    // the cache and look as if it had been saved.
    std::function<void(UserManager&)> write;
    std::function<bool(const UserRef&)> stored;
    // Whether this write alone brings the cache up to date; false means the change stays in memory
    // until something else saves.
    bool saves;
  };
  // clang-format off
  const Case cases[] = {
      {"SetTopLevelId", [](UserManager& m) { m.SetTopLevelId(7); }, [](const UserRef& u) { return u.topLevelId == 7; }, false},
      {"SetNickName", [](UserManager& m) { m.SetNickName("Ann"); }, [](const UserRef& u) { return u.nickName == "Ann"; }, false},
      {"SetLevelStarCount", [](UserManager& m) { m.SetLevelStarCount(3, 2); }, [](const UserRef& u) { return u.stars.at(3) == 2; }, false},
      {"SetLevelStars", [](UserManager& m) { m.SetLevelStars({{1, 3}}); }, [](const UserRef& u) { return u.stars.size() == 1; }, false},
      {"SetItems", [](UserManager& m) { m.SetItems({{ItemType::GoldCardBag, 1}}); }, [](const UserRef& u) { return u.items.size() == 1; }, false},
      {"SetLastDay", [](UserManager& m) { m.SetLastDay(3.0); }, [](const UserRef& u) { return u.lastDay == 3.0; }, false},
      {"SetFirstPopForm", [](UserManager& m) { m.SetFirstPopForm(FormType::fMainMenuFBClick, true); },
       [](const UserRef& u) { return u.firstPopForm.at(FormType::fMainMenuFBClick); }, true},
      {"IsMusicCanPlay", [](UserManager& m) { m.IsMusicCanPlay(false); }, [](const UserRef& u) { return !u.isMusicCanPlay; }, true},
      {"IsSoundCanPlay", [](UserManager& m) { m.IsSoundCanPlay(false); }, [](const UserRef& u) { return !u.isSoundCanPlay; }, true},
      {"MusicVolume", [](UserManager& m) { m.MusicVolume(0.5f); }, [](const UserRef& u) { return u.musicVolume == 0.5f; }, true},
      {"SoundVolume", [](UserManager& m) { m.SoundVolume(0.5f); }, [](const UserRef& u) { return u.soundVolume == 0.5f; }, true},
      {"IsShake", [](UserManager& m) { m.IsShake(false); }, [](const UserRef& u) { return !u.isShake; }, true},
      {"IsNotice", [](UserManager& m) { m.IsNotice(false); }, [](const UserRef& u) { return !u.isNotice; }, true},
      {"IsNewPlayer", [](UserManager& m) { m.IsNewPlayer(true); }, [](const UserRef& u) { return u.isNewPlayer; }, true},
      {"LastMaxLv", [](UserManager& m) { m.LastMaxLv(2600); }, [](const UserRef& u) { return u.lastMaxLv == 2600; }, true},
      {"IsFirstPurchase", [](UserManager& m) { m.IsFirstPurchase(true); }, [](const UserRef& u) { return u.isFirstPurchase; }, true},
      {"IsRemoveAds", [](UserManager& m) { m.IsRemoveAds(true); }, [](const UserRef& u) { return u.isRemoveAds; }, false},
      {"IsRateUs", [](UserManager& m) { m.IsRateUs(true); }, [](const UserRef& u) { return u.isRateUs; }, true},
      {"IsRankTeach", [](UserManager& m) { m.IsRankTeach(true); }, [](const UserRef& u) { return u.isRankTeach; }, false},
      {"GoogleId", [](UserManager& m) { m.GoogleId("g-17"); }, [](const UserRef& u) { return u.googleID == "g-17"; }, true},
      {"IsFirstFail", [](UserManager& m) { m.IsFirstFail(true); }, [](const UserRef& u) { return u.isFirstFail; }, true},
      {"IsNormalGet", [](UserManager& m) { m.IsNormalGet(true); }, [](const UserRef& u) { return u.isNormalGet; }, true},
      {"ProIdx", [](UserManager& m) { m.ProIdx(4); }, [](const UserRef& u) { return u.proIdx == 4; }, false},
      {"NextTime", [](UserManager& m) { m.NextTime(12.5); }, [](const UserRef& u) { return u.nextTime == 12.5; }, false},
      {"PasslevelCount", [](UserManager& m) { m.PasslevelCount(4); }, [](const UserRef& u) { return u.dailyDataRef.passlevelCount == 4; }, false},
      {"FullCount", [](UserManager& m) { m.FullCount(1); }, [](const UserRef& u) { return u.gameRecordRef.fullCount == 1; }, true},
      {"AddItemCount saving", [](UserManager& m) { m.AddItemCount(ItemType::Golds, 5, false, true, false); },
       [](const UserRef& u) { return u.items.at(ItemType::Golds) == 505; }, true},
      {"AddItemCount not saving", [](UserManager& m) { m.AddItemCount(ItemType::Golds, 5, true, false, true); },
       [](const UserRef& u) { return u.items.at(ItemType::Golds) == 505; }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same record, so an earlier write cannot influence a later one.
    User() = LaunchedToday();
    // The AddItemCount cases expect 505, so the coins are fixed at 500.
    User().items = {{ItemType::Golds, 500}};
    Manager().Save();
    // Without equality here, the comparison after the write would say nothing about that write.
    ASSERT_TRUE(IsSaved());

    c.write(Manager());

    EXPECT_TRUE(c.stored(User()));
    // When the write does not save, the cache still holds the baseline and differs from the
    // record.
    EXPECT_EQ(IsSaved(), c.saves);
  }
}

TEST_F(UserManagerTest, StarsKeepTheBestCountOfEachLevel) {
  // Level 5 gets the better count first and level 6 gets it last, so both orders are covered.
  Manager().SetLevelStarCount(5, 3);
  Manager().SetLevelStarCount(5, 2);
  Manager().SetLevelStarCount(6, 1);
  Manager().SetLevelStarCount(6, 2);

  EXPECT_EQ(Manager().GetLevelStarCount(5), 3);
  EXPECT_EQ(Manager().GetLevelStarCount(6), 2);
  // A level that was never written reads as 0.
  EXPECT_EQ(Manager().GetLevelStarCount(7), 0);
  // The best counts 3 and 2 make 5; adding up each write would give 8.
  EXPECT_EQ(Manager().GetAllStarCount(), 5);
  EXPECT_EQ(Manager().GetLevelScore(5), 0);
}

TEST_F(UserManagerTest, WritesThatCountOrHappenOnceKeepTheirRule) {
  // The argument is a step to add and not the new value, so two calls with 1 give 2.
  Manager().FullCount(1);
  Manager().FullCount(1);
  EXPECT_EQ(Manager().FullCount(), 2);

  // An empty id does not use up the single write: "first" is still taken after it, and "second" is
  // ignored.
  Manager().GoogleId("");
  Manager().GoogleId("first");
  Manager().GoogleId("second");
  EXPECT_EQ(Manager().GoogleId(), "first");

  // An index of 9 reads back as 2, while the 4 in the table of writes above is stored unchanged.
  Manager().ProIdx(9);
  EXPECT_EQ(Manager().ProIdx(), 2);

  // Writing the stored value changes nothing and saves nothing.
  Manager().IsFirstFail(true);
  // Serves as a probe: this setter does not save, so 30 could reach the cache only if the repeated
  // write on the next line saved.
  Manager().SetTopLevelId(30);
  Manager().IsFirstFail(true);
  EXPECT_NE(Saved()->topLevelId, 30);
  // False is already the value in a fresh record, so this is a repeated write as well.
  Manager().IsNormalGet(false);
  EXPECT_NE(Saved()->topLevelId, 30);
}

TEST_F(UserManagerTest, AFreshRecordIsCalledYouUntilANickNameIsSet) {
  // Must come before GetNickName, because the getter itself stores "You" in the record.
  EXPECT_FALSE(User().nickName.has_value());
  EXPECT_EQ(Manager().GetNickName(), "You");
  EXPECT_EQ(User().nickName, "You");
  Manager().SetNickName("Mo");
  EXPECT_EQ(Manager().GetNickName(), "Mo");
}

TEST_F(UserManagerTest, EachSoundChannelFollowsItsFlagAndVolume) {
  struct Channel {
    const char* name;
    std::function<void(bool)> setOn;
    std::function<void(float)> setVolume;
    std::function<bool()> on;
    // The volume stored in the record, which may go above 1.
    std::function<float()> volume;
    std::function<bool()> muted;
    // The volume the sound manager reports, after the global factor and the limit of 1.
    std::function<float()> applied;
  };
  // As after the loading scene; the factor itself is checked below.
  qb::GameData::Volume = 1;
  UserManager& m = Manager();
  qb::SoundManager& sound = *qb::SoundManager::GetInstance();
  // Both channels run through the same steps, so a rule that holds for music but not for sound
  // shows up under its trace name.
  const Channel channels[] = {
      {"music", [&](bool v) { m.IsMusicCanPlay(v); }, [&](float v) { m.MusicVolume(v); },
       [&] { return m.IsMusicCanPlay(); }, [&] { return m.MusicVolume(); }, [&] { return sound.IsMusicMute(); },
       [&] { return sound.GetMusicVolume(); }},
      {"sound", [&](bool v) { m.IsSoundCanPlay(v); }, [&](float v) { m.SoundVolume(v); },
       [&] { return m.IsSoundCanPlay(); }, [&] { return m.SoundVolume(); }, [&] { return sound.IsSoundMute(); },
       [&] { return sound.GetSoundVolume(); }},
  };
  for (const Channel& c : channels) {
    SCOPED_TRACE(c.name);
    // A plain setting passes straight through: 0.4 times a factor of 1 is 0.4, and the channel
    // stays on.
    c.setVolume(0.4f);
    EXPECT_TRUE(c.on());
    EXPECT_FALSE(c.muted());
    EXPECT_FLOAT_EQ(c.applied(), 0.4f);

    // Volume 0 switches the channel off.
    c.setVolume(0);
    EXPECT_FALSE(c.on());
    EXPECT_TRUE(c.muted());

    // Switching it on at volume 0 brings the volume back to 1.
    c.setOn(true);
    EXPECT_TRUE(c.on());
    EXPECT_EQ(c.volume(), 1.0f);
    EXPECT_FALSE(c.muted());
    EXPECT_FLOAT_EQ(c.applied(), 1.0f);

    // Switching it off keeps the volume.
    c.setOn(false);
    EXPECT_TRUE(c.muted());
    EXPECT_EQ(c.volume(), 1.0f);

    // The settings may store up to twice the slider; what plays stays within 1.
    c.setVolume(1.6f);
    EXPECT_EQ(c.volume(), 1.6f);
    EXPECT_FLOAT_EQ(c.applied(), 1.0f);
  }
}

TEST_F(UserManagerTest, TheVibrationSettingSwitchesTheHapticsOutput) {
  Manager().IsShake(false);
  engine::Haptics::Play(engine::HapticKind::Success);
  EXPECT_TRUE(engine::Haptics::Calls().empty());

  Manager().IsShake(true);
  engine::Haptics::Play(engine::HapticKind::Success);
  // Exactly one call: the one played while vibration was off is dropped and not kept for later.
  EXPECT_EQ(engine::Haptics::Calls().size(), 1u);
}

TEST_F(UserManagerTest, ItemCountsAddSpendAndStartFromZero) {
  // The fresh record has no such item, so counting starts from 0.
  Manager().AddItemCount(ItemType::SilverCardBag, 2, false, false, false);
  Manager().AddItemCount(ItemType::Golds, -120, false, false, false);
  Manager().AddItemCount(ItemType::VortexBall, -1, false, false, false);

  EXPECT_EQ(Manager().GetItemCount(ItemType::SilverCardBag), 2);
  EXPECT_EQ(Manager().GetItemCount(ItemType::Golds), 380);
  EXPECT_EQ(Manager().GetItemCount(ItemType::VortexBall), 2);
  // An item that was never added reads as 0.
  EXPECT_EQ(Manager().GetItemCount(ItemType::GoldCardBag), 0);
}

TEST_F(UserManagerTest, TheSaveFormKeepsUnsetApartFromEmpty) {
  struct Case {
    const char* name;
    std::function<void(UserRef&)> set;
  };
  // An unset optional and an empty one compare as different, so a save form that merged the two
  // would fail in the first or second case.
  const Case cases[] = {
      {"everything unset", [](UserRef&) {}},
      {"empty strings and set",
       [](UserRef& u) {
         u.nickName = "";
         u.fastRaceJsonStr = "";
         u.challengeRef.finishLevelId = std::set<int32_t>{};
       }},
      {"filled",
       [](UserRef& u) {
         // The letter outside ASCII checks that such text passes through unchanged.
         u.nickName = "Zoë";
         u.fastRaceJsonStr = R"({"stage":2})";
         u.challengeRef.finishLevelId = std::set<int32_t>{3, 1};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserRef record;
    c.set(record);
    EXPECT_EQ(UserManager::Deserialize(UserManager::Serialize(record)), record);
  }
}

TEST_F(UserManagerTest, VolumesAreThePlayersTimesTheGlobalFactorSilentBeforeItIsSet) {
  qb::SoundManager& sound = *qb::SoundManager::GetInstance();
  // With the factor at 0, the player's 0.8 comes out as 0.
  qb::GameData::Volume = 0;
  Manager().MusicVolume(0.8f);
  EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0);
  // The same setting now gives 0.8 * 0.5 = 0.4.
  qb::GameData::Volume = 0.5f;
  Manager().MusicVolume(0.8f);
  EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.4f);
}

TEST_F(UserManagerTest, ItemCountsAnnounceThemselvesOnTheRefreshEvents) {
  std::vector<std::string> heard;
  engine::GameObject* screen = engine::GameObject::Create("screen");
  // Each callback holds its own copy of group, since the loop variable has moved on by the time an
  // event fires; heard is shared by reference and outlives the calls below.
  for (const char* group : {"RefreshProp", "RefreshGolds"})
    qb::UI_Manager::GetInstance()->RegisterRefreshEvent(
        screen, [&heard, group](const std::string& p) { heard.push_back(std::string(group) + ":" + p); }, group);

  Manager().AddItemCount(ItemType::Golds, 5, true, false, true);
  Manager().AddItemCount(ItemType::Golds, 5, false, false, true);
  Manager().AddItemCount(ItemType::Golds, 5, false, false, false);
  // Comparing the whole list fixes the order as well as the total of three events. Nothing follows
  // the colons because the events carry an empty text.
  EXPECT_EQ(heard, (std::vector<std::string>{"RefreshProp:", "RefreshGolds:", "RefreshGolds:"}));
}

TEST_F(UserManagerTest, TheFirstFailFlagIsMirroredForTheRun) {
  Manager().IsFirstFail(true);
  EXPECT_TRUE(qb::GameData::isFirstFail);
  // Clearing the flag has to reach the static copy too, not only setting it.
  Manager().IsFirstFail(false);
  EXPECT_FALSE(qb::GameData::isFirstFail);
}
