// The player record across runs over one data folder: every field survives a restart, the cache
// file holds CBOR keyed by the field names, and damaged saves start a fresh record without losing
// the old bytes.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "RecordFixture.h"
#include "services/fields/FieldWriter.h"

using nlohmann::json;
using qb::ItemType;
using qb::UserManager;
using qb::UserRef;

namespace {
// Every member of a fresh record given another value.
UserRef EveryFieldChanged(double today) {
  UserRef u;
  u.topLevelId = 88;
  u.isNewPlayer = true;
  u.isFirstTimeEnterPreDirect = false;
  u.nickName = "Quinn";
  u.colorBlindMode = 2;
  u.isMusicCanPlay = false;
  u.isSoundCanPlay = false;
  // This volume and the next have exact binary forms, so they can be compared for equality after
  // the round trip.
  u.musicVolume = 0.75f;
  u.soundVolume = 1.5f;
  u.isShake = false;
  u.isNotice = false;
  u.lastMaxLv = 2400;
  u.isFirstPurchase = true;
  u.isRemoveAds = true;
  // Above zero, so the next load leaves the volumes alone.
  u.version = 3;
  u.isRateUs = true;
  u.googleID = "play-42";
  u.isFirstFail = true;
  u.isRankTeach = true;
  u.scores = {{1, 1200}, {87, 45000}};
  u.stars = {{1, 3}, {2, 1}, {87, 2}};
  // A count of 0 and a negative count are both included: neither may be dropped or raised on the
  // way through the file.
  u.items = {
      {ItemType::Golds, 1234}, {ItemType::VortexBall, 0}, {ItemType::AddThreeBall, -2}, {ItemType::GoldCardBag, 4}};
  u.firstPopForm = {{qb::FormType::fUserTips, true}, {qb::FormType::fMainMenuFBClick, false}};
  // Today's date keeps the next load from rolling the day over and clearing the counters set
  // below.
  u.lastDay = today;
  u.isNormalGet = true;
  u.proIdx = 6;
  // The quarter second survives only in double precision; near 1.7e9 neighbouring floats lie 128
  // apart.
  u.nextTime = 1.7e9 + 0.25;
  // The braces fill this and the following sub-records by position, so reordering members in their
  // structs can shift values without a compile error.
  u.dailyTaskRef = {static_cast<int32_t>(today) - 1, {{3, 40}, {0, 120}}, 1, 17, true, 2, 80, 5, 6, 7, 1.25f};
  u.challengeRef = {19790, true, std::set<int32_t>{301, 12, 77}, {14, 15}};
  u.gameRecordRef = {41, 3, 1497, 12};
  u.dailyDataRef = {5};
  u.remoteRef = {1};
  qb::DrillRef& d = u.drillRef;
  // The value 1700000000123 does not fit in 32 bits, so it also checks that the wide member keeps
  // its range.
  d = {12,   7,   18,     {10, 11, 24}, {1}, {1, 0, 3, 2, 0, 0, 4}, 1700000000123, 3, true, true, true, 9,
       true, 240, -31.5f, true,         true};
  u.cardRef = {{{0, 1}, {13, 3}}, {13, 20}, {{0, true}, {2, false}}, 140, true, true, true};
  u.fastRaceJsonStr = R"({"_stage":1,"members":[]})";
  return u;
}

// Walks a fresh record's members beside a changed one's and names each that kept its value
// (a sub-record is walked member by member; anything else must differ as a whole).
void CollectUnchanged(const json& fresh, const json& changed, const std::string& where, std::vector<std::string>& out) {
  for (const auto& [name, value] : fresh.items()) {
    std::string at = where.empty() ? name : where + "." + name;
    // An object that is empty in the fresh record, such as a map without entries, is compared as a
    // whole, because descending into it would check nothing.
    if (value.is_object() && !value.empty())
      CollectUnchanged(value, changed.at(name), at, out);
    else if (changed.at(name) == value)
      out.push_back(at);
  }
}

class UserManagerRestartTest : public servicestest::RecordTest {
 protected:
  std::filesystem::path CacheFile(const std::string& name) const { return dataDir / "ZelCacheData" / (name + ".fbs"); }
  // Reads the bytes as they lie on disk, still enciphered. A file that cannot be opened yields an
  // empty vector.
  static std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};
}  // namespace

TEST_F(UserManagerRestartTest, TheChangedRecordReallyChangesEveryMember) {
  std::vector<std::string> unchanged;
  // Guards the next test: a member left at its default would seem to survive a restart even if it
  // were never saved. A new record member fails here until EveryFieldChanged sets it.
  CollectUnchanged(qb::FieldWriter::Write(UserRef{}), qb::FieldWriter::Write(EveryFieldChanged(Today())), "",
                   unchanged);
  EXPECT_THAT(unchanged, ::testing::IsEmpty());
}

TEST_F(UserManagerRestartTest, ARecordWithEveryFieldChangedComesBackUnchangedInTheNextRun) {
  Manager().Load();
  const UserRef written = EveryFieldChanged(Today());
  User() = written;
  Manager().Save();
  Restart();

  // On disk: the enciphered entry holds CBOR of one object keyed by the field names.
  std::optional<std::vector<uint8_t>> plain = qb::FileCacheUtil::ReadFile(CacheFile("UserConfig"));
  ASSERT_TRUE(plain.has_value());
  json document = json::from_cbor(*plain);
  std::vector<std::string> keys, names;
  for (const auto& [key, value] : document.items()) keys.push_back(key);
  const json fresh = qb::FieldWriter::Write(UserRef{});
  for (const auto& [name, value] : fresh.items()) names.push_back(name);
  // The JSON library keeps object keys sorted, so the comparison does not depend on the order of
  // writing.
  EXPECT_EQ(keys, names);
  // Counts top-level members only, so a new one means raising this number.
  EXPECT_EQ(document.size(), 35u);
  // Enumeration keys are stored as their numbers in text form.
  EXPECT_EQ(document["items"], json({{"0", 1234}, {"1", 0}, {"2", -2}, {"6", 4}}));

  // Checked before Load, which counts the launch and so changes the record.
  EXPECT_EQ(Saved(), written);
  Manager().Load();
  UserRef expected = written;
  expected.gameRecordRef.enterGameTimes += 1;
  EXPECT_EQ(User(), expected);
}

TEST_F(UserManagerRestartTest, ADamagedCacheFileStartsAFreshRecordAndIsKeptAside) {
  UserRef saved = LaunchedToday();
  saved.topLevelId = 300;
  Store(saved);
  // Drained before the file is read directly, so the bytes taken are those of the stored record.
  Drain();
  std::vector<uint8_t> damaged = FileBytes(CacheFile("UserConfig"));
  // Cuts the enciphered file itself, so the damage lies below the CBOR layer, unlike the garbage
  // in the next test.
  damaged.resize(damaged.size() / 3);
  std::ofstream(CacheFile("UserConfig"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  Restart();

  Manager().Load();
  Drain();

  EXPECT_EQ(User().topLevelId, 1);
  EXPECT_EQ(User().items.at(ItemType::Golds), 500);
  // The += on a path appends text without a separator, giving "UserConfig.fbs.bad" beside the
  // original.
  EXPECT_EQ(FileBytes(CacheFile("UserConfig") += ".bad"), damaged);
  Restart();
  EXPECT_EQ(Saved()->items.at(ItemType::Golds), 500);
}

TEST_F(UserManagerRestartTest, AnUndecodableRecordStaysKeptInTheLaterRuns) {
  const std::vector<uint8_t> garbage{0x9F, 0x01, 0x02, 0xFF, 0xFF, 0x00, 0x7E};
  qb::FileCacheUtil::WriteLocal(UserManager::kCacheName, garbage);
  Restart();
  Manager().Load();
  // The fourth argument asks for saving, so the fresh record's 500 coins plus 25 reach the cache
  // as 525.
  Manager().AddItemCount(ItemType::Golds, 25, false, true, false);

  Restart();
  // A second restart with no load between them shows that the kept bytes do not last for just one
  // run.
  Restart();

  EXPECT_EQ(qb::FileCacheUtil::ReadLocal(UserManager::kUnreadableCacheName), garbage);
  EXPECT_EQ(Saved()->items.at(ItemType::Golds), 525);
}
