/*
 * Follows a player's progress out to the cloud and back. GetLocalData turns the shareable part of
 * the user record into text, FromJson reads such text strictly, and UseCloud puts a copy into the
 * record and tells the challenge, race, drill and card systems to follow. Fakes for those systems
 * record the calls, so both the new record and the side effects can be checked. A copy that fails
 * its own validity check changes nothing.
 */
#include "services/cloud/LoginData.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ServicesSdkFixture.h"
#include "fakes/FakeEventSystems.h"
#include "foundation/FileCacheUtil.h"
#include "services/record/UserManager.h"

using qb::ItemType;
using qb::LoginData;
using qb::UserManager;
using ::testing::ElementsAre;
using Copy = LoginData::UserDefaultInfo;

namespace {

// The record is a singleton, so it is reset before and after each test. The four fakes are members
// and thus live through the whole test, recording what UseCloud asks of them.
class LoginDataTest : public servicestest::ServicesSdkTest {
 protected:
  void SetUp() override {
    ServicesSdkTest::SetUp();
    UserManager::ResetForTests();
    Bind();
  }
  void TearDown() override {
    UserManager::ResetForTests();
    ServicesSdkTest::TearDown();
  }
  static UserManager& Record() { return *UserManager::GetInstance(); }
  // A cloud copy with some of everything.
  static Copy CloudCopy(int topLevel) {
    Copy copy;
    copy.topLevelId = topLevel;
    copy.items = {{ItemType::Golds, 900}, {ItemType::LightingBall, 2}};
    copy.stars = {{1, 3}, {2, 1}};
    // The ids are given as 9, 3, out of order, to show that the record sorts them when it takes
    // them over.
    copy.challengeRef = LoginData::ChallengeRef{45, std::vector<int32_t>{9, 3}, {4}};
    copy.cardRef = qb::CardRef{};
    copy.cardRef->_fragmentCount = 17;
    return copy;
  }

  servicestest::FakeChallenge challenge;
  servicestest::FakeRace race;
  servicestest::FakeDrill drill;
  servicestest::FakeCards cards;
};

}  // namespace

TEST_F(LoginDataTest, TheLocalCopyIsTheShareablePartOfTheRecordInItsOrder) {
  Record().user.topLevelId = 31;
  Record().IsRemoveAds(true);
  Record().AddItemCount(ItemType::Golds, 120, false, false, false);
  Record().SetLevelStarCount(4, 2);
  Record().user.challengeRef.formShowDays = 19500;
  Record().user.challengeRef.finishLevelId = std::set<int32_t>{7, 2};
  Record().user.challengeRef.videoOverId = {7};
  Record().user.cardRef._fragmentCount = 5;
  Copy local;
  std::string text = local.GetLocalData();
  // ordered_json keeps the keys in the order of the text; the plain json type would sort them and
  // hide a wrong order.
  auto json = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("topLevelId", "isRemoveAds", "items", "stars", "challengeRef", "cardRef"));
  // The record keeps finished levels in a set, so 7 and 2 come out as 2, 7.
  EXPECT_EQ(json["challengeRef"]["finishLevelId"], nlohmann::ordered_json({2, 7}));
  // and the game reads back what it wrote
  std::optional<Copy> read = Copy::FromJson(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->topLevelId, 31);
  EXPECT_TRUE(read->isRemoveAds);
  // GetLocalData fills the copy it is called on as well as returning the text, so local can be
  // compared with what was read back.
  EXPECT_EQ(read->items, local.items);
  EXPECT_EQ(read->stars, (std::map<int32_t, int32_t>{{4, 2}}));
  EXPECT_EQ(read->challengeRef->formShowDays, 19500);
  EXPECT_EQ(read->challengeRef->finishLevelId, (std::vector<int32_t>{2, 7}));
  EXPECT_EQ(read->cardRef, Record().user.cardRef);
}

TEST_F(LoginDataTest, ACloudCopyReplacesTheProgressAndResetsTheEvents) {
  Record().user.topLevelId = 40;
  Record().AddItemCount(ItemType::VortexBall, 5, false, false, false);
  Record().IsRemoveAds(true);
  ASSERT_TRUE(CloudCopy(50).UseCloud());
  EXPECT_EQ(Record().GetTopLevelId(), 50);
  // The items are replaced as a whole, not merged: the five VortexBall added above are gone.
  EXPECT_EQ(Record().GetItems(), (std::map<ItemType, int32_t>{{ItemType::Golds, 900}, {ItemType::LightingBall, 2}}));
  EXPECT_EQ(Record().GetLevelStars(), (std::map<int32_t, int32_t>{{1, 3}, {2, 1}}));
  EXPECT_FALSE(Record().IsRemoveAds());  // kept as written: a copy without it clears it
  EXPECT_EQ(Record().user.challengeRef.formShowDays, 45);
  EXPECT_EQ(Record().user.challengeRef.finishLevelId, (std::set<int32_t>{3, 9}));
  EXPECT_EQ(Record().user.challengeRef.videoOverId, std::vector<int32_t>{4});
  EXPECT_THAT(challenge.calls, ElementsAre("Load"));
  // Level 50 becomes the race's start level and 60 its target, while times and score go back to 0.
  // The save comes last, so it covers all of these changes.
  EXPECT_THAT(race.calls, ElementsAre("SetUniStartLevel(50)", "SetTargetLevel(60)", "SetUniOpenTime(0)", "SetPlayTimes(0)",
                                      "SetSelfScore(0)", "SaveData(false)"));
  EXPECT_EQ(drill.layoutResets, 1);
  EXPECT_EQ(Record().user.cardRef._fragmentCount, 17);
  EXPECT_EQ(cards.loads, 1);
  EXPECT_TRUE(qb::FileCacheUtil::ReadLocal("UserConfig"));  // saved
}

TEST_F(LoginDataTest, BelowTheRaceUnlockLevelTheRaceStartsAfresh) {
  race.unlockLevel = 20;
  // Level 19 is one short of the unlock level 20, so the race data is reset instead of being given
  // new levels.
  ASSERT_TRUE(CloudCopy(19).UseCloud());
  EXPECT_THAT(race.calls, ElementsAre("ResetData", "SaveData(false)"));
}

TEST_F(LoginDataTest, GainingAdRemovalClosesTheBannerAndCopiesWithoutPartsKeepThem) {
  Copy copy = CloudCopy(5);
  copy.isRemoveAds = true;
  // An absent part means keep what the record has, so days 3 and fragments 8 survive and neither
  // system is told to load. Items and stars have no such state and are replaced in every copy.
  copy.challengeRef.reset();
  copy.cardRef.reset();
  Record().user.challengeRef.formShowDays = 3;
  Record().user.cardRef._fragmentCount = 8;
  // Cleared so that a closeBanner() found below can only come from UseCloud.
  fake->calls.clear();
  ASSERT_TRUE(copy.UseCloud());
  EXPECT_THAT(fake->CallLines(), testing::Contains("closeBanner()"));
  EXPECT_TRUE(Record().IsRemoveAds());
  EXPECT_EQ(Record().user.challengeRef.formShowDays, 3);
  EXPECT_EQ(Record().user.cardRef._fragmentCount, 8);
  EXPECT_THAT(challenge.calls, testing::IsEmpty());
  EXPECT_EQ(cards.loads, 0);
}

TEST_F(LoginDataTest, AnUnusableCopyIsRefusedAndChangesNothing) {
  Record().user.topLevelId = 40;
  Copy belowOne = CloudCopy(0);
  Copy negative = CloudCopy(60);
  // The level 60 is fine here; the negative count alone makes the copy unusable.
  negative.items[ItemType::AddThreeBall] = -3;
  for (const Copy* copy : {&belowOne, &negative}) {
    EXPECT_FALSE(copy->IsUsable());
    // UseCloud makes the check itself, so a caller that skips IsUsable still cannot damage the
    // record.
    EXPECT_FALSE(copy->UseCloud());
  }
  EXPECT_EQ(Record().GetTopLevelId(), 40);
  EXPECT_TRUE(race.calls.empty());
  EXPECT_EQ(drill.layoutResets, 0);
}

TEST_F(LoginDataTest, OutsideTextIsReadStrictly) {
  struct Case {
    const char* text;
    bool read;
  };
  // Unknown keys are tolerated, but a known key with the wrong kind of value fails the whole text.
  // 4294967296 is 2 to the power 32 and does not fit the level's 32 bits.
  const std::vector<Case> cases{
      {R"({"topLevelId":7})", true},
      {R"({"topLevelId":7,"unknown":[1]})", true},
      {R"({"topLevelId":"7"})", false},
      {R"({"topLevelId":7,"items":{"x":1}})", false},
      {R"({"topLevelId":7,"items":{"0":"many"}})", false},
      {R"({"topLevelId":7,"stars":[1,2]})", false},
      {R"({"topLevelId":4294967296})", false},
      {R"([1,2])", false},
      {R"({"topLevelId":7)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Copy::FromJson(c.text).has_value(), c.read) << c.text;
  // an item kind the game does not know is left out; a missing part stays absent
  std::optional<Copy> copy = Copy::FromJson(R"({"topLevelId":7,"items":{"0":5,"42":1},"challengeRef":null})");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->items, (std::map<ItemType, int32_t>{{ItemType::Golds, 5}}));
  EXPECT_FALSE(copy->challengeRef);
  EXPECT_TRUE(copy->cardRef);  // absent from the text: the fresh record's
}

TEST_F(LoginDataTest, TheProfileAndTheServersReplyAreReadSafely) {
  auto profile = LoginData::FBInfo::Parse(R"({"id":"1","name":"N","picture":"P"})");
  ASSERT_TRUE(profile);
  EXPECT_TRUE(profile->IsComplete());
  // A numeric id does not fail the parse, it leaves the profile incomplete, so callers need to ask
  // IsComplete as well.
  EXPECT_FALSE(LoginData::FBInfo::Parse(R"({"id":1,"name":"N","picture":"P"})")->IsComplete());
  EXPECT_FALSE(LoginData::FBInfo::Parse("garbage"));
  auto none = LoginData::FBUserData::Parse(R"({"msg":"?"})");
  ASSERT_TRUE(none);
  // Without a status the reply reads as -1, which cannot be mistaken for the status 1 that comes
  // with data.
  EXPECT_EQ(none->status, -1);
  auto copy = LoginData::FBUserData::Parse(R"({"status":1,"data":{"topLevelId":9},"msg":"ok"})");
  ASSERT_TRUE(copy && copy->data);
  EXPECT_EQ(copy->data->topLevelId, 9);
  // An unusable copy is dropped from the reply while the reply itself still parses, so data has to
  // be checked separately from the result.
  EXPECT_FALSE(LoginData::FBUserData::Parse(R"({"status":1,"data":{"topLevelId":0}})")->data);
  EXPECT_FALSE(LoginData::FBUserData::Parse(R"({"status":1,"data":"text"})")->data);
  // Text cut off in the middle is no reply at all.
  EXPECT_FALSE(LoginData::FBUserData::Parse(R"({"status":1,"data":{"topL)"));
}
