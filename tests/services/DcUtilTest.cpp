/*
 * Plays level attempts through the DcUtil singleton and checks both outputs: the analytics event
 * on the fake SDK and the form-shaped record posted to the loopback server. StartLevel opens an
 * attempt and clears the counters, boosters and retries add to them, and a win, failure or exit
 * reports the result. The event is sent at once, but the upload needs Settle before the server's
 * list can be read. A fake leaderboard supplies the country code that StartLevel picks up.
 */
#include "services/stats/DcUtil.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ServerFixture.h"
#include "services/seams/ILeaderboardSystem.h"

using qb::DcUtil;
using qb::LevelType;
using testsupport::Fault;
using testsupport::LoopbackServer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Retry = DcUtil::RetryType;

namespace {

// Only the country code matters to these tests; the other methods are there because the interface
// requires them.
class FakeLeaderboard : public qb::ILeaderboardSystem {
 public:
  std::string GetCountryCode() const override { return code; }
  int GetRemainingTime() const override { return 0; }
  void AddRankScore(int) override {}
  std::string code = "DE";
};

class DcUtilTest : public servicestest::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    DcUtil::ResetForTests();
    qb::ILeaderboardSystem::Install(&leaderboard);
  }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it is taken out before that
    // member is destroyed.
    qb::ILeaderboardSystem::Install(nullptr);
    DcUtil::ResetForTests();
    ServerTest::TearDown();
  }
  static DcUtil& Stats() { return *DcUtil::GetInstance(); }

  // The levelInfo object of the latest report (the one with the most results: two reports of
  // one attempt travel side by side and may arrive in either order).
  nlohmann::ordered_json LastLevelInfo() {
    Settle();
    nlohmann::ordered_json latest;
    // Starting below zero lets a report without any result be taken as well.
    int most = -1;
    for (const auto& upload : server.RequestsTo(LoopbackServer::kLevelStatistics)) {
      // The 10 is the length of "levelInfo=". The JSON runs to the end of the body because that
      // field is the last one. With the last argument false, bad text gives a discarded value and
      // no exception.
      auto info = nlohmann::ordered_json::parse(upload.body.substr(upload.body.find("levelInfo=") + 10), nullptr, false);
      // The empty return is a null value, which the caller's is_object check turns into a failure.
      if (!info.is_array() || info.size() != 1) return {};
      // Each result of an attempt raises the sum by one. After a failure and an exit the two
      // reports have sums 1 and 2, and the second is the complete one.
      int results = info[0].value("win_times", 0) + info[0].value("fail_times", 0) + info[0].value("exit_times", 0);
      if (results > most) {
        most = results;
        latest = info[0];
      }
    }
    return latest;
  }

  FakeLeaderboard leaderboard;
};

}  // namespace

TEST_F(DcUtilTest, AFirstTryWinIsReportedAsAnalyticsThenUploadedAsTheRawBody) {
  // given level 12 entered for the first time, one vortex bubble and one laser used
  Stats().StartLevel(12, true, LevelType::eNormal);
  // Slots count from 0 but the report counts from 1, so slots 2 and 4 appear below as props3 and
  // props5.
  Stats().UsePropInLevel(2);
  Stats().UsePropInLevel(4);
  engine().Run(90);  // a second and a half of play
  // This drops the calls made so far, so the event found below can only come from the win.
  fake->calls.clear();
  // when it is won on the first try with 4 moves left and 3 stars
  Stats().WinLevel(3, 4, true);
  // then the analytics event goes out at once, before any upload reaches the server
  EXPECT_THAT(fake->CallLines(),
              testing::Contains(testing::StartsWith("trackEventToZel(start_level, level_id,12,result,1,time,1,")));
  // The engine has not run since the win, so the upload cannot have arrived yet.
  EXPECT_THAT(server.Requests(), IsEmpty());
  Settle();
  // and the server gets the whole record as one raw form-shaped text
  auto uploads = server.RequestsTo(LoopbackServer::kLevelStatistics);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].method, "POST");
  // The whole text is compared, so the order of the keys is fixed too. The 90 frames are reported
  // as 1 whole second, and the 4 moves left appear in avg_moves_revival_0 because the win came on
  // the first try without a revival.
  EXPECT_EQ(uploads[0].body,
            "appid=app&uid=device-1&version=2.3.4_normal&sub_version=1.0&levelInfo=[{\"level_id\":12,\"win_times\":1,"
            "\"fail_times\":0,\"exit_times\":0,\"golden_mark\":1,\"avg_time\":1,\"star_1\":0,\"star_2\":0,\"star_3\":1,"
            "\"first_move_0\":0,\"avg_moves_revival_0\":4,\"avg_target_revival_0\":-1,\"revival_video_times\":0,"
            "\"revival_coin_times\":0,\"revival_iap_times\":0,\"props1\":0,\"props2\":0,\"props3\":1,\"props4\":0,"
            "\"props5\":1,\"props6\":0,\"success_revival_0\":1,\"success_revival_1\":0,\"success_revival_2\":0,"
            "\"success_revival_more2\":0,\"fail_revival_0\":0,\"fail_revival_1\":0,\"fail_revival_2\":0,"
            "\"fail_revival_more2\":0,\"country\":\"DE\"}]");
}

TEST_F(DcUtilTest, TheRecordReportsRevivalsResultsAndFirstTriesByTheServersRules) {
  struct Case {
    const char* name;
    std::function<void(DcUtil&)> attempt;
    // Only the keys that matter to a case are listed; the others are not checked.
    std::vector<std::pair<const char*, int>> expected;
  };
  const std::vector<Case> cases{
      {"win after one coin revival",
       [](DcUtil& s) {
         // One revival moves the win from success_revival_0 to success_revival_1, and the 3 moves
         // left are no longer reported: avg_moves_revival_0 is -1.
         s.RetryLevel(Retry::CostRetry);
         s.WinLevel(2, 3, true);
       },
       {{"avg_moves_revival_0", -1}, {"revival_coin_times", 1}, {"success_revival_0", 0}, {"success_revival_1", 1},
        {"golden_mark", 1}, {"star_2", 1}}},
      {"first-try failure",
       [](DcUtil& s) { s.FailLevel(5); },
       {{"first_move_0", 1}, {"fail_revival_0", 1}, {"fail_times", 1}, {"win_times", 0}, {"avg_moves_revival_0", -1}}},
      {"failure after three revivals of each kind",
       [](DcUtil& s) {
         // Revivals of different kinds are counted separately but added up for the result: 1 + 1 +
         // 1 = 3 is above two, so the failure lands in fail_revival_more2.
         s.RetryLevel(Retry::VideoRetry);
         s.RetryLevel(Retry::PayRetry);
         s.RetryLevel(Retry::CostRetry);
         s.FailLevel(1);
       },
       {{"fail_revival_2", 0}, {"fail_revival_more2", 1}, {"revival_video_times", 1}, {"revival_iap_times", 1}}},
      {"a win with no moves left on the first entry",
       [](DcUtil& s) { s.WinLevel(1, 0, true); },
       {{"first_move_0", 1}, {"avg_moves_revival_0", 0}, {"star_1", 1}}},
      {"a win that is not the first try",
       [](DcUtil& s) { s.WinLevel(3, 6, false); },
       {{"golden_mark", 0}, {"avg_moves_revival_0", -1}, {"success_revival_0", 1}}},
      {"an exit after a failure repeats the record with both results",
       [](DcUtil& s) {
         // The failure and the exit each send a report, and the second one still carries the
         // failure.
         s.FailLevel(2);
         s.ExitLevel();
       },
       {{"fail_times", 1}, {"exit_times", 1}, {"fail_revival_0", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reports of the case before would otherwise stay in the list, and with an equal number of
    // results LastLevelInfo keeps the first it meets.
    server.ClearRequests();
    Stats().StartLevel(40, true, LevelType::eHard);
    c.attempt(Stats());
    nlohmann::ordered_json info = LastLevelInfo();
    ASSERT_TRUE(info.is_object());
    // The default -99 is not among the expected values, so a missing key fails even where -1 is
    // expected.
    for (const auto& [key, value] : c.expected) EXPECT_EQ(info.value(key, -99), value) << key;
  }
}

TEST_F(DcUtilTest, TheVersionTagNamesTheKindOfLevel) {
  const std::vector<std::pair<LevelType, std::string>> cases{
      {LevelType::eNormal, "2.3.4_normal"}, {LevelType::eHard, "2.3.4_hard"}, {LevelType::eChallenge, "2.3.4_challenge"},
      {LevelType::eNormalA, "1.0.0"},       {LevelType::eEvent, "1.0.0"},    {LevelType::eQuick, "1.0.0"}};
  // Three kinds add their name to the app version; the other three share one fixed tag that does
  // not depend on it.
  for (const auto& [type, tag] : cases) EXPECT_EQ(DcUtil::GetVer(type), tag) << static_cast<int>(type);
}

TEST_F(DcUtilTest, WithoutADeviceUuidOnlyTheAnalyticsEventIsSent) {
  fake->answersByCall["getConfig(11)"] = std::string();
  Stats().StartLevel(3, false, LevelType::eNormal);
  fake->calls.clear();
  Stats().WinLevel(1, 2, false);
  Settle();
  EXPECT_THAT(fake->CallLines(), testing::Contains(testing::StartsWith("trackEventToZel(start_level, level_id,3,")));
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(Stats().GetLevelInfo().winCount, 0);  // no counter moves either
}

TEST_F(DcUtilTest, WithoutAStatisticsServerNothingIsSent) {
  engine::Settings::Set(qb::ServerAddress::kStatisticsServer, "");
  Stats().StartLevel(3, false, LevelType::eNormal);
  Stats().ExitLevel();
  Settle();
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(DcUtilTest, AFailedUploadIsIgnoredAndTheNextAttemptStartsClean) {
  server.SetDelaySeconds(7);
  for (Fault fault : {Fault::Status500, Fault::Garbage, Fault::Delay}) {
    SCOPED_TRACE(static_cast<int>(fault));
    server.SetFault(LoopbackServer::kLevelStatistics, fault);
    server.ClearRequests();
    Stats().StartLevel(8, false, LevelType::eNormal);
    Stats().UsePropInLevel(0);
    Stats().FailLevel(3);
    Settle();
    // One request means that a failed upload is dropped and not sent again.
    EXPECT_EQ(server.RequestsTo(LoopbackServer::kLevelStatistics).size(), 1u);
    Stats().StartLevel(9, false, LevelType::eNormal);
    // The failure and the booster of level 8 must not leak into level 9, even though their upload
    // never succeeded.
    EXPECT_EQ(Stats().GetLevelInfo().failCount, 0);
    EXPECT_EQ(Stats().GetLevelInfo().prop[0], 0);
  }
  PointAt(testsupport::LoopbackServer::ClosedPortUrl());
  Stats().WinLevel(3, 1, false);
  Settle();
  // The win belongs to the attempt at level 9 opened in the last round. It is counted locally
  // whether or not the upload gets through.
  EXPECT_EQ(Stats().GetLevelInfo().winCount, 1);
}

TEST_F(DcUtilTest, TheCountryIsTakenOnlyAsTwoLettersAndWrittenEscaped) {
  leaderboard.code = "FR";
  Stats().StartLevel(1, false, LevelType::eNormal);
  EXPECT_EQ(Stats().GetLevelInfo().countryCode, "FR");
  // a code that would inject form fields into the raw body keeps the one before
  leaderboard.code = "US&uid=x";
  Stats().StartLevel(2, false, LevelType::eNormal);
  EXPECT_EQ(Stats().GetLevelInfo().countryCode, "FR");
  qb::LevelInfo info;
  info.countryCode = "a\"b\\c";
  // The quote and the backslash each get a backslash in front, so the text stays valid JSON, which
  // the parse below confirms.
  std::string text = DcUtil::LevelInfoText(info);
  EXPECT_THAT(text, testing::EndsWith(",\"country\":\"a\\\"b\\\\c\"}]"));
  EXPECT_TRUE(nlohmann::json::parse(text, nullptr, false).is_array());
}

TEST_F(DcUtilTest, BoosterUsesCountPerSlotAndAnUnknownSlotIsRefused) {
  Stats().StartLevel(1, false, LevelType::eNormal);
  for (int slot : {0, 5, 5, -1, 6}) Stats().UsePropInLevel(slot);
  // The array has slots 0 to 5. Slot 5 was used twice and holds 2, while -1 and 6 changed nothing.
  EXPECT_THAT(Stats().GetLevelInfo().prop, ElementsAre(1, 0, 0, 0, 0, 2));
  EXPECT_EQ(Stats().GetCostRetry(), 0);
  Stats().RetryLevel(Retry::CostRetry);
  EXPECT_EQ(Stats().GetCostRetry(), 1);
}
