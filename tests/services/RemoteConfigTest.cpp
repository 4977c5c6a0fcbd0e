/*
 * Checks where a remote config record comes from: a value kept from earlier in the run, then the
 * SDK's answer, then the local defaults, and otherwise null. SDK values are JSON text parsed over
 * the defaults of the record type, and only a usable one is kept. Answer() queues what the fake
 * SDK will reply and Asked() counts how often it was asked, which together show the source used.
 * The local defaults take part only after Load().
 */
#include "services/remote/RemoteConfig.h"

#include <gmock/gmock.h>

#include "ServicesSdkFixture.h"
#include "services/remote/RemoteConfigDefault.h"

using qb::BannerShown;
using qb::ChallengeRevivalVideo;
using qb::Intershown;
using qb::RemoteConfig;
using qb::RemoteConfigDefault;
using qb::ShowRevivalVideo;

namespace {
class RemoteConfigTest : public servicestest::ServicesSdkTest {
 protected:
  void SetUp() override {
    ServicesSdkTest::SetUp();
    Bind();
  }
  void Answer(std::vector<std::string> values) {
    // The queue belongs to the method and not to a config key, so the answers go out in order
    // whichever key is asked for.
    auto& queue = fake->queuedAnswers["getRemoteConfigString"];
    for (auto& value : values) queue.push_back(std::move(value));
  }
  size_t Asked() const {
    size_t n = 0;
    for (const auto& call : fake->calls) n += call.method == "getRemoteConfigString";
    return n;
  }
  RemoteConfig& config() { return *RemoteConfig::GetInstance(); }
};
}  // namespace

TEST_F(RemoteConfigTest, AnSdkValueIsParsedOverTheRecordsDefaultsAndKeptForTheRun) {
  Answer({R"({"space":30})"});
  auto first = config().GetRemoteConfig<Intershown>("inter_shown");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->show);
  EXPECT_FALSE(first->firstopen);
  // Only this field was in the JSON. The others show the values that an Intershown record starts
  // with.
  EXPECT_EQ(first->space, 30);
  EXPECT_EQ(first->level, 0);
  // Equal shared pointers mean the very same record came back, not a second parse with equal
  // fields.
  EXPECT_EQ(config().GetRemoteConfig<Intershown>("inter_shown"), first);
  EXPECT_EQ(Asked(), 1u) << "the SDK is not asked again";
  EXPECT_THAT(fake->CallLines(), ::testing::ElementsAre("getRemoteConfigString(inter_shown)"));
  EXPECT_TRUE(Logged("RemoteConfig : key,inter_shown,value,{\"space\":30}"));
  // The kept record is an Intershown, so asking for it as another type gives null instead of a
  // converted record.
  EXPECT_EQ(config().GetRemoteConfig<BannerShown>("inter_shown"), nullptr) << "a record of another kind";
}

TEST_F(RemoteConfigTest, WithoutAnSdkValueTheLocalDefaultIsUsedAndTheSdkAskedEachTime) {
  config().Load();
  // Two empty answers for two rounds. The default isn't kept as the run's value, so an SDK value
  // that arrives later can still take over.
  Answer({"", ""});
  for (int i = 0; i < 2; ++i) {
    auto record = config().GetRemoteConfig<ShowRevivalVideo>("show_revival_video");
    ASSERT_TRUE(record);
    EXPECT_GE(record->times, 1);
  }
  EXPECT_EQ(Asked(), 2u);
}

TEST_F(RemoteConfigTest, AValueThatIsNoJsonObjectCountsAsEmpty) {
  config().Load();
  for (const char* bad : {"not json", "[1,2]", "42", "{\"cut"}) {
    SCOPED_TRACE(bad);
    fake->calls.clear();
    Answer({bad});
    auto record = config().GetRemoteConfig<Intershown>("inter_shown");
    ASSERT_TRUE(record) << "the local default";
    EXPECT_EQ(Asked(), 1u);
    // Drops any answer left unread, so that the next round can't be served this round's text.
    fake->queuedAnswers.clear();
  }
  EXPECT_TRUE(Logged("not a JSON object"));
  // The shipped default says 90 while a bare Intershown has 60, so this also proves that the local
  // default was used and not an empty record.
  EXPECT_EQ(config().GetRemoteConfig<Intershown>("inter_shown")->space, 90) << "nothing bad was kept";
}

TEST_F(RemoteConfigTest, FieldsOfTheWrongTypeKeepTheirDefaults) {
  // Each field is judged alone: a string is no bool, 12.5 is no whole number and 99999999999
  // doesn't fit 32 bits, yet the valid firstopen is still taken.
  Answer({R"({"show": "no", "space": 12.5, "level": 99999999999, "firstopen": true})"});
  auto record = config().GetRemoteConfig<Intershown>("inter_shown");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->show);
  EXPECT_EQ(record->space, 60);
  EXPECT_EQ(record->level, 0);
  EXPECT_TRUE(record->firstopen);
}

TEST_F(RemoteConfigTest, NeitherAnSdkValueNorADefaultGivesNone) {
  // Load() hasn't run, so the local defaults can't help either.
  EXPECT_EQ(config().GetRemoteConfig<Intershown>("inter_shown"), nullptr) << "no defaults loaded";
  config().Load();
  EXPECT_EQ(config().GetRemoteConfig<Intershown>("no_such_key"), nullptr);
  EXPECT_FALSE(config().UseStartLevel());
}

TEST_F(RemoteConfigTest, UnboundEveryKeyComesFromTheLocalDefaults) {
  // Undoes the Bind() of SetUp. The fake still exists, and its empty call list shows that nothing
  // was sent to it.
  qb::VantSdk::Reset();
  config().Load();
  auto record = config().GetRemoteConfig<ChallengeRevivalVideo>("challenge_revival_video");
  ASSERT_TRUE(record);
  EXPECT_GE(record->times, 1);
  EXPECT_TRUE(fake->calls.empty());
}

TEST_F(RemoteConfigTest, TheShippedDefaultsHoldEveryKeyWithRevivalsOffered) {
  std::optional<RemoteConfigDefault> defaults = RemoteConfigDefault::Load();
  ASSERT_TRUE(defaults);
  for (const char* key : {"inter_shown", "banner_shown", "show_revival_video", "challenge_revival_video", "check_internet",
                          "new_version", "pack_show"})
    EXPECT_TRUE(defaults->remoteConfigLocal.count(key)) << key;
  // The cast gives null if the entry has another kind, so this line depends on the kind as well as
  // on the number.
  EXPECT_GE(std::dynamic_pointer_cast<ShowRevivalVideo>(defaults->remoteConfigLocal["show_revival_video"])->times, 1);
  EXPECT_GE(std::dynamic_pointer_cast<ChallengeRevivalVideo>(defaults->remoteConfigLocal["challenge_revival_video"])->times, 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<qb::NewVersion>(defaults->remoteConfigLocal["new_version"]));
  EXPECT_TRUE(std::dynamic_pointer_cast<qb::PackShow>(defaults->remoteConfigLocal["pack_show"]));
}

TEST_F(RemoteConfigTest, DefaultsOfAnUnknownKindAreSkippedAndAMalformedAssetIsRefused) {
  // Only the first entry survives: "odd" names an unknown kind, "bare" names none and "text" isn't
  // an object. One bad entry doesn't cost the others.
  auto defaults = RemoteConfigDefault::FromJson(nlohmann::json::parse(R"({"remoteConfigLocal": {
      "inter_shown": {"kind": "Intershown", "space": 5},
      "odd": {"kind": "Nonsense"},
      "bare": {"show": true},
      "text": "Intershown"}})"));
  ASSERT_TRUE(defaults);
  // Counted before the map is indexed, since operator[] adds an entry for a key that is absent.
  EXPECT_EQ(defaults->remoteConfigLocal.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<Intershown>(defaults->remoteConfigLocal["inter_shown"])->space, 5);
  // A wrong outer shape is refused as a whole: the root and remoteConfigLocal both have to be
  // objects.
  EXPECT_FALSE(RemoteConfigDefault::FromJson(nlohmann::json::parse("[]")));
  EXPECT_FALSE(RemoteConfigDefault::FromJson(nlohmann::json::parse(R"({"remoteConfigLocal": 3})")));
  EXPECT_FALSE(RemoteConfigDefault::Load("NoSuchAsset"));
}
