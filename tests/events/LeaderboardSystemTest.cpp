/*
 * Drives the leaderboard model against a loopback server and checks both the form fields it sends
 * and the state it keeps from the replies. Two flows share the model: a monthly board, where one
 * call chains register, score upload and board fetch, and a weekly group race, where wins gather
 * locally and are then sent as a total. Requests run asynchronously, so a test starts them, lets
 * them finish with Settle, and then reads the server's record and the model. Broadcast counters
 * stand in for the pages, telling whether a list was shown or a spinner put away. They count from
 * their registration, so they are set up before the call under test.
 */
#include "events/leaderboard/LeaderboardSystem.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "EventsFixture.h"
#include "engine/core/SharedRandom.h"
#include "services/ServerFixture.h"
#include "services/refresh/UI_Base_EventName.h"

using qb::ItemPairs;
using qb::ItemType;
using qb::LeaderboardSystem;
using qb::UI_Base_EventName;
using testsupport::Fault;
using testsupport::LoopbackServer;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

constexpr const char* kUid = "device-1";

// A group reply of (uid, points) rows, first place first.
std::string Group(const std::vector<std::pair<std::string, int>>& rows, int countdown = 3600) {
  nlohmann::json data = nlohmann::json::array();
  // The award grows with the points so a test can tell whose award was read: 5 points give 50 of
  // goods type 0. The second item, of type 8, is there to be dropped by the model.
  for (const auto& [uid, count] : rows)
    data.push_back({{"uid", uid}, {"count", count}, {"award", {{{"goods_type", 0}, {"goods_id", 0}, {"goods_num", count * 10}}, {{"goods_type", 8}, {"goods_num", 1}}}}});
  return nlohmann::json{{"status", 1}, {"countdown", countdown}, {"data", data}}.dump();
}

// Level 60 is past the opening level of 45, so the boards are open unless a test lowers it. The
// star counts 100 and 50 add up to the 150 that goes into the score.
class LeaderboardSystemTest : public servicestest::ServerTestOn<eventstest::EventsTest> {
 protected:
  void SetUp() override {
    ServerTestOn::SetUp();
    User().topLevelId = 60;
    User().stars = {{1, 100}, {2, 50}};
    User().nickName = "Ann";
    // no lookup answers unless a test asks for one
    server.SetFault(LoopbackServer::kGeolocation, Fault::Status500);
  }
  LeaderboardSystem& Board() { return *LeaderboardSystem::GetInstance(); }
  // Loading can itself send requests, such as the country lookup. They are finished and cleared
  // here so that later request counts start at zero.
  void Loaded() {
    Board().Load();
    Settle();
    server.ClearRequests();
  }
  static std::vector<std::string> Names(const testsupport::RecordedRequest& request) {
    std::vector<std::string> names;
    for (const auto& field : request.fields) names.push_back(field.first);
    return names;
  }
};

}  // namespace

// The score packs level and stars into one number, level times 65536 plus stars, so a higher level
// outranks a lower one as long as the stars stay below 65536.
TEST_F(LeaderboardSystemTest, TheMonthlyFlowRegistersUploadsTheScoreOnceAndFetchesTheWorldBoard) {
  Loaded();
  auto shown = CountRefreshes(UI_Base_EventName::UIFormLeaderBoardGlobalInitList);
  EXPECT_EQ(Board().DataToPost(), 3932310);  // 60 x 65536 + 150
  // One call runs the chain: the register's completion starts the upload, and the upload's
  // completion starts the board fetch.
  Board().UpdateUserInfo();
  Settle();
  auto registers = server.RequestsTo(LoopbackServer::kRankRegister);
  auto uploads = server.RequestsTo(LoopbackServer::kRankUpload);
  auto boards = server.RequestsTo(LoopbackServer::kRankBoard);
  ASSERT_EQ(registers.size(), 1u);
  ASSERT_EQ(uploads.size(), 1u);
  ASSERT_EQ(boards.size(), 1u);
  const std::string month = R"({"month":"202403"})";
  // ElementsAre fixes the order of the fields as well as their values, so an added or moved field
  // fails here. The register's user info has no country code, while the upload's does.
  EXPECT_THAT(registers[0].fields, ElementsAre(Pair("appid", "app"), Pair("uid", kUid), Pair("tag", "Rankings"),
                                               Pair("type", month), Pair("uinfo", R"({"nick":"Ann"})")));
  EXPECT_THAT(uploads[0].fields,
              ElementsAre(Pair("appid", "app"), Pair("uid", kUid), Pair("tag", "Rankings"), Pair("score", "3932310"),
                          Pair("type", month), Pair("uinfo", R"({"countryCode":"WW","nick":"Ann"})")));
  EXPECT_THAT(boards[0].fields, ElementsAre(Pair("appid", "app"), Pair("uid", kUid), Pair("tag", "Rankings"),
                                            Pair("type", month), Pair("start", "0"), Pair("end", "99")));
  EXPECT_EQ(server.RankScore(kUid), 3932310);
  // the board's row reads back as level 60 with 150 stars and the uploaded user info
  ASSERT_TRUE(Board().GetAllInfo());
  ASSERT_EQ(Board().GetAllInfo()->data.size(), 1u);
  // This refers into the board the model holds, so it has to be read before the next fetch.
  const qb::UserData& row = Board().GetAllInfo()->data[0];
  EXPECT_EQ(row.lv, 60);
  EXPECT_EQ(row.star, 150);
  EXPECT_EQ(row.uInfo.nick, "Ann");
  EXPECT_EQ(row.uInfo.countryCode, "WW");
  EXPECT_EQ(*shown, 1);

  // an unchanged score uploads nothing the second time and only fetches the board
  server.ClearRequests();
  Board().UpdateUserInfo();
  Settle();
  EXPECT_TRUE(server.RequestsTo(LoopbackServer::kRankRegister).empty());
  EXPECT_TRUE(server.RequestsTo(LoopbackServer::kRankUpload).empty());
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kRankBoard).size(), 1u);
  // a country board names the code
  server.ClearRequests();
  // The country is appended after the six fields of the world board request. It is "WW" because
  // the fixture makes the lookup fail.
  Board().PullLocalInfo();
  Settle();
  auto local = server.RequestsTo(LoopbackServer::kRankBoard);
  ASSERT_EQ(local.size(), 1u);
  EXPECT_EQ(local[0].Field("country"), "WW");
  EXPECT_THAT(Names(local[0]), ElementsAre("appid", "uid", "tag", "type", "start", "end", "country"));
}

// Two layers of encoding are at work: the nickname is escaped inside the uinfo JSON, and then the
// whole value is form encoded. The quote and backslash try the first layer, the ampersand and
// equals sign the second.
TEST_F(LeaderboardSystemTest, NicknamesAreEscapedAndEveryValueIsFormEncoded) {
  Loaded();
  User().nickName = "a\"b\\c&uid=x";
  Board().UpdateUserInfo();
  Settle();
  auto uploads = server.RequestsTo(LoopbackServer::kRankUpload);
  ASSERT_EQ(uploads.size(), 1u);
  // Parsing would throw on a badly escaped quote, and the comparison shows that the name comes
  // back character for character.
  nlohmann::json uinfo = nlohmann::json::parse(*uploads[0].Field("uinfo"));
  EXPECT_EQ(uinfo["nick"], "a\"b\\c&uid=x");
  // the typed "&uid=" did not add a field
  EXPECT_EQ(uploads[0].fields.size(), 6u);
  EXPECT_EQ(uploads[0].Field("uid"), kUid);
}

TEST_F(LeaderboardSystemTest, AtTopLevel44NothingIsSentAndAt45TheBoardsOpen) {
  Loaded();
  User().topLevelId = 44;
  Board().UpdateUserInfo();
  Board().PullGlobalInfo();
  Board().PullLocalInfo();
  Board().PullRoundRobinData();
  EXPECT_FALSE(Board().LeaderboardOpen());
  EXPECT_FALSE(Board().GetIsShowTeach(44));
  // This is checked without settling, because a request started by one of the four calls would
  // still be pending at this point.
  EXPECT_EQ(engine::Http::PendingCount(), 0u);
  User().topLevelId = 45;
  EXPECT_TRUE(Board().LeaderboardOpen());
  EXPECT_TRUE(Board().GetIsShowTeach(45));
  Board().PullGlobalInfo();
  Settle();
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kRankBoard).size(), 1u);
}

TEST_F(LeaderboardSystemTest, OnlyATwoLetterCountryCodeIsTakenAndAFailedLookupIsRetriedByTheNextBoard) {
  // "D&" and the quote with an X have the right length but hold a character that is not a letter;
  // "DEU" has letters but is too long. A character such as the ampersand or quote would otherwise
  // end up in the user info and the country field.
  for (const std::string& code : {std::string("D&"), std::string("DEU"), std::string(""), std::string("\"X")}) {
    SCOPED_TRACE(code);
    // Each code needs a fresh model, as the lookup under test is the one made while loading.
    LeaderboardSystem::ResetForTests();
    server.SetFault(LoopbackServer::kGeolocation, Fault::None);
    server.SetCountryCode(code);
    Loaded();
    EXPECT_EQ(Board().GetCountryCode(), "WW");
    EXPECT_TRUE(server.RequestsTo(LoopbackServer::kRankRegister).empty());
  }
  // the next board request looks again; a code that arrives registers the player
  server.SetCountryCode("fr");
  Board().PullGlobalInfo();
  Settle();
  // Loaded cleared the earlier lookups, so this one request comes from the board fetch. The code
  // is then kept in the case it arrived in.
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kGeolocation).size(), 1u);
  EXPECT_EQ(Board().GetCountryCode(), "fr");
  auto registers = server.RequestsTo(LoopbackServer::kRankRegister);
  ASSERT_EQ(registers.size(), 1u);
  // once the code is in, boards ask no more
  server.ClearRequests();
  Board().PullGlobalInfo();
  Settle();
  EXPECT_TRUE(server.RequestsTo(LoopbackServer::kGeolocation).empty());
  // The interface's accessor has to give the same object, so callers that know just the interface
  // see the code that was looked up.
  ASSERT_EQ(qb::ILeaderboardSystem::Get(), &Board());
  EXPECT_EQ(qb::ILeaderboardSystem::Get()->GetCountryCode(), "fr");
}

TEST_F(LeaderboardSystemTest, ASecondRequestOfAKindWhileOneRunsIsRefusedThroughItsCallback) {
  Loaded();
  std::vector<std::string> results;
  // The text is cut to 24 characters, enough for the longest refusal text while keeping whole
  // reply bodies out of the results.
  auto note = [&results](bool ok, const std::string& text) { results.push_back((ok ? "ok:" : "no:") + text.substr(0, 24)); };
  Board().PullLeaderBoardGlobalData(note);
  Board().PullLeaderBoardGlobalData(note);
  Board().RegisterUserInfoData(note);
  Board().RegisterUserInfoData(note);
  Board().PushLeaderBoardData(note);
  Board().PushLeaderBoardData(note);
  Board().PullLeaderBoardLocalData(note);
  Board().PullLeaderBoardLocalData(note);
  // Four entries before any settling show that a refusal calls back at once, inside the refused
  // call. Each kind has its own busy flag, so the four first requests do not block one another.
  EXPECT_THAT(results, ElementsAre("no:_isGlobalPull = true", "no:_isRegist = true", "no:_isPush = true",
                                   "no:_isLocalPull = true"));
  Settle();
  // The four refusals are joined by one completion for each request that did run, so no callback
  // is lost: 4 + 4 = 8, with four requests sent.
  EXPECT_EQ(results.size(), 8u);
  EXPECT_EQ(server.Requests().size(), 4u);
  // and a busy register refuses the page's flow with the spinner put away
  auto hidden = CountRefreshes(UI_Base_EventName::HideLoading);
  Board().RegisterUserInfo();
  // The register started just above is still running, so this flow stops at its first step and
  // must hide the spinner itself, since no board fetch will follow to do it.
  Board().UpdateUserInfo();
  Settle();
  EXPECT_EQ(*hidden, 1);
}

TEST_F(LeaderboardSystemTest, BoardsWithoutRowsOrAcceptedStatusAreKeptButShowNothing) {
  Loaded();
  auto shown = CountRefreshes(UI_Base_EventName::UIFormLeaderBoardGlobalInitList);
  auto hidden = CountRefreshes(UI_Base_EventName::HideLoading);
  // The first reply has a row but a refused status, the second an accepted status but no rows. A
  // list is shown just when both conditions hold.
  for (const char* reply : {R"({"status":0,"msg":"refused","data":[{"u":"x","r":1,"s":65536,"i":""}]})",
                            R"({"status":1,"data":[]})"}) {
    server.SetReply(LoopbackServer::kRankBoard, std::string(reply));
    Board().PullGlobalInfo();
    Settle();
    ASSERT_TRUE(Board().GetAllInfo());
  }
  // The later reply has replaced the earlier one, whose status was 0.
  EXPECT_EQ(Board().GetAllInfo()->status, 1);
  EXPECT_EQ(*shown, 0);
  EXPECT_EQ(*hidden, 2);
  // a row whose user info cannot be read keeps the rest of its fields
  server.SetReply(LoopbackServer::kRankBoard, std::string(R"({"status":1,"data":[{"u":"x","r":1,"s":65537,"i":"{nick"}]})"));
  Board().PullGlobalInfo();
  Settle();
  EXPECT_EQ(*shown, 1);
  // The score 65537 is 1 x 65536 + 1, which reads back as level 1 with 1 star although the row's
  // user info is broken.
  EXPECT_EQ(Board().GetAllInfo()->data[0].lv, 1);
  EXPECT_EQ(Board().GetAllInfo()->data[0].star, 1);
  EXPECT_EQ(Board().GetAllInfo()->data[0].uInfo.nick, "");
}

TEST_F(LeaderboardSystemTest, FailedMonthlyRequestsPutTheSpinnerAwayOnEveryPath) {
  for (Fault fault : {Fault::Status500, Fault::Garbage, Fault::TruncatedJson}) {
    for (const char* path : {LoopbackServer::kRankRegister, LoopbackServer::kRankUpload, LoopbackServer::kRankBoard}) {
      SCOPED_TRACE(std::string(path) + " " + std::to_string(static_cast<int>(fault)));
      // Model and UI manager both start anew for each pair of fault and path, so the full chain
      // runs again and the counters belong to this pair.
      LeaderboardSystem::ResetForTests();
      qb::UI_Manager::ResetForTests();
      Loaded();
      server.SetFault(path, fault);
      auto hidden = CountRefreshes(UI_Base_EventName::HideLoading);
      auto shown = CountRefreshes(UI_Base_EventName::UIFormLeaderBoardGlobalInitList);
      Board().UpdateUserInfo();
      Settle();
      // garbage from the register or the upload is still a completed exchange: the flow goes on
      bool bodyNotRead = fault != Fault::Status500 && path != std::string(LoopbackServer::kRankBoard);
      // The two counters are opposites, so each run ends in one outcome. Garbage from the upload
      // still leads to a board: shown 1, hidden 0. Status 500 from the register ends the chain:
      // shown 0, hidden 1.
      EXPECT_EQ(*shown, bodyNotRead ? 1 : 0);
      EXPECT_EQ(*hidden, bodyNotRead ? 0 : 1);
      // Left in place, this fault would stop the next path's run at the wrong step.
      server.SetFault(path, Fault::None);
    }
  }
}

TEST_F(LeaderboardSystemTest, EveryRequestGivesUpAfterItsTimeOut) {
  Loaded();
  // The delay has to be longer than the time-out of each request below, or the replies would
  // arrive and be accepted.
  server.SetDelaySeconds(8);
  for (const char* path : {LoopbackServer::kRankBoard, LoopbackServer::kGroupPull, LoopbackServer::kGroupNext,
                           LoopbackServer::kGeolocation})
    server.SetFault(path, Fault::Delay);
  auto hidden = CountRefreshes(UI_Base_EventName::HideLoading);
  std::vector<bool> next;
  Board().PullGlobalInfo();  // also looks up the country
  Board().PullRoundRobinData();
  Board().NextRoundRobinData([&next](bool ok) { next.push_back(ok); });
  Settle();
  // The world board and the group fetch account for one each. The next-group request reports
  // through its callback instead, and the country lookup leaves "WW" in place.
  EXPECT_EQ(*hidden, 2);
  EXPECT_THAT(next, ElementsAre(false));
  EXPECT_FALSE(Board().GetAllInfo());
  EXPECT_EQ(Board().GetCountryCode(), "WW");
  EXPECT_EQ(Board().GetRemainingTime(), 0);
}

TEST_F(LeaderboardSystemTest, AMadeUpNameDependsOnTheUidAloneAndLeavesTheSharedGeneratorSeeded) {
  Loaded();
  ASSERT_GE(Board().GetNames().size(), 40u);
  std::string name = Board().GetUserNameByUID("uid-42");
  int frame = engine::SharedRandom::Range(0, 1000);
  EXPECT_EQ(Board().GetUserNameByUID("uid-7"), Board().GetUserNameByUID("uid-7"));
  EXPECT_EQ(Board().GetUserNameByUID("uid-42"), name);
  // Both draws come straight after a lookup of "uid-42", which seeds the generator from that uid.
  // The lookups of "uid-7" in between therefore leave no trace.
  EXPECT_EQ(engine::SharedRandom::Range(0, 1000), frame);
  // the seed sums UTF-16 units times twice their index: "é€𝄞" is 0xE9, 0x20AC, 0xD834, 0xDD1E
  for (auto [uid, seed] : {std::pair<std::string, int32_t>{"", 0}, {"\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E", 577756},
                           {"ab", 196}}) {
    // For "ab" the sum is 97 x 0 + 98 x 2 = 196. The first unit is multiplied by zero and never
    // counts, so the expected name is found by seeding by hand and making one draw over the list.
    engine::SharedRandom::InitState(seed);
    const std::string& expected =
        Board().GetNames()[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int>(Board().GetNames().size())))];
    EXPECT_EQ(Board().GetUserNameByUID(uid), expected) << uid;
  }
}

TEST_F(LeaderboardSystemTest, TheWeeklyRaceFetchesItsGroupCountsWinsAndUploadsTheTotal) {
  Loaded();
  auto refreshed = CountRefreshes(UI_Base_EventName::RefreshUIRoundRobin);
  EXPECT_EQ(Board().GetRemainingTime(), 0);
  Board().PullRoundRobinData();
  Settle();
  auto pulls = server.RequestsTo(LoopbackServer::kGroupPull);
  ASSERT_EQ(pulls.size(), 1u);
  EXPECT_THAT(pulls[0].fields, ElementsAre(Pair("appid", "app"), Pair("uid", kUid), Pair("version", "1")));
  ASSERT_TRUE(Board().IsGetRankData());
  EXPECT_EQ(Board().GetRoundRobinData()->data.size(), 20u);
  // The player's rank is an index into the rows, counted from zero, so it can be used directly to
  // find the player's own row.
  EXPECT_EQ(Board().GetRoundRobinData()->data[static_cast<size_t>(Board().GetSelfRank())].uid, kUid);
  EXPECT_EQ(Board().GetScore(), 0);
  // A week is 604800 seconds, so the bound leaves room for the time that passes during the test.
  EXPECT_GT(Board().GetRemainingTime(), 600000);
  EXPECT_EQ(*refreshed, 1);
  // with a group held the fetch sends nothing
  Board().PullRoundRobinData();
  EXPECT_EQ(engine::Http::PendingCount(), 0u);

  // three wins, then one upload with the total
  for (int win = 0; win < 3; ++win) Board().AddRankScore(1);
  Board().PushRoundRobinData();
  Settle();
  auto pushes = server.RequestsTo(LoopbackServer::kGroupPush);
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_THAT(pushes[0].fields, ElementsAre(Pair("appid", "app"), Pair("uid", kUid), Pair("count", "3"),
                                            Pair("uinfo", R"({"countryCode":"WW","nick":"test"})"), Pair("version", "1")));
  EXPECT_EQ(server.GroupPoints(kUid), 3);
  EXPECT_EQ(Board().GetScore(), 3);
  EXPECT_EQ(*refreshed, 2);
  // nothing new: no upload
  Board().PushRoundRobinData();
  EXPECT_EQ(engine::Http::PendingCount(), 0u);
}

TEST_F(LeaderboardSystemTest, TheWeekEndsOnTheRealClockAndItsRewardIsClaimedWithTheNextGroup) {
  Loaded();
  // two seconds left when the reply arrives
  server.SetReply(LoopbackServer::kGroupPull, Group({{"a", 12}, {kUid, 5}, {"b", 1}}, 2));
  Board().PullRoundRobinData();
  Settle();
  ASSERT_EQ(Board().GetSelfRank(), 1);
  EXPECT_EQ(Board().GetScore(), 5);
  // the player's award: the unknown item kind is left out
  EXPECT_EQ(Board().GetAward(), (ItemPairs{{ItemType::Golds, 50}}));
  EXPECT_FALSE(Board().IsCanGetRoundRobinReward());
  int left = Board().GetRemainingTime();
  // The clock may already have ticked since the reply came, so one second is as good as two.
  EXPECT_GE(left, 1);
  EXPECT_LE(left, 2);
  engine().Run(60 * 3);
  EXPECT_EQ(Board().GetRemainingTime(), 0);
  // Running on past the end checks that the remaining time stays at 0 and does not turn negative.
  engine().Run(120);
  EXPECT_EQ(Board().GetRemainingTime(), 0);
  EXPECT_TRUE(Board().IsCanGetRoundRobinReward());
  // A claim needs both an ended week and this flag, so clearing the flag is enough to withdraw it.
  Board().IsShowRedPoint = false;
  EXPECT_FALSE(Board().IsCanGetRoundRobinReward());

  // the claim asks for the next group: one callback each time
  std::vector<bool> results;
  // The failure comes first to show that it does not use up the claim: the same call succeeds once
  // the server answers again.
  server.SetFault(LoopbackServer::kGroupNext, Fault::Status500);
  Board().NextRoundRobinData([&results](bool ok) { results.push_back(ok); });
  Settle();
  EXPECT_THAT(results, ElementsAre(false));
  server.SetFault(LoopbackServer::kGroupNext, Fault::None);
  server.SetWeekSeconds(0);
  Board().NextRoundRobinData([&results](bool ok) { results.push_back(ok); });
  Settle();
  EXPECT_THAT(results, ElementsAre(false, true));
  // The new group's row replaces the old one, so the 5 points of the finished week are gone.
  EXPECT_EQ(Board().GetScore(), 0);
  EXPECT_GT(Board().GetRemainingTime(), 600000);
  auto nexts = server.RequestsTo(LoopbackServer::kGroupNext);
  EXPECT_THAT(nexts.back().fields, ElementsAre(Pair("appid", "app"), Pair("uid", kUid), Pair("version", "1")));
  // a next group without rows reports false and leaves no group to count in
  server.SetReply(LoopbackServer::kGroupNext, std::string(R"({"status":1,"countdown":100,"data":[]})"));
  Board().NextRoundRobinData([&results](bool ok) { results.push_back(ok); });
  Settle();
  EXPECT_THAT(results, ElementsAre(false, true, false));
  EXPECT_FALSE(Board().IsGetRankData());
}

TEST_F(LeaderboardSystemTest, AFailedUploadKeepsEveryPointOnThePlayersRow) {
  Loaded();
  server.SetReply(LoopbackServer::kGroupPull, Group({{"a", 11}, {kUid, 10}, {"b", 10}}));
  Board().PullRoundRobinData();
  Settle();
  // Two points are added in each round, giving 10, 12 and then 14. Garbage counts as a failure
  // here, unlike in the monthly upload, because the reply's rows are needed.
  for (Fault fault : {Fault::Status500, Fault::Garbage}) {
    server.SetFault(LoopbackServer::kGroupPush, fault);
    Board().AddRankScore(1);
    Board().AddRankScore(1);
    Board().PushRoundRobinData();
    Settle();
  }
  // 10 + 4 points, none lost; the rows re-sorted with the player first
  EXPECT_EQ(Board().GetScore(), 14);
  EXPECT_EQ(Board().GetSelfRank(), 0);
  EXPECT_EQ(Board().GetRoundRobinData()->data[0].uid, kUid);
  EXPECT_EQ(Board().GetRoundRobinData()->data[0].count, 14);
  EXPECT_EQ(Board().GetRoundRobinData()->data.size(), 3u);
  // the next upload sends the whole total
  server.SetFault(LoopbackServer::kGroupPush, Fault::None);
  server.SetReply(LoopbackServer::kGroupPull, std::nullopt);
  Board().AddRankScore(1);
  Board().PushRoundRobinData();
  Settle();
  // The upload sends 14 + 1 = 15 rather than the one new point, which is how the points of the
  // failed uploads reach the server.
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kGroupPush).back().Field("count"), "15");
}

TEST_F(LeaderboardSystemTest, AGroupWithoutThePlayerLeavesThePlayersPlaceAndPoints) {
  Loaded();
  server.SetReply(LoopbackServer::kGroupPull, Group({{"a", 3}, {kUid, 2}}));
  Board().PullRoundRobinData();
  Settle();
  ASSERT_EQ(Board().GetSelfRank(), 1);
  Board().AddRankScore(1);
  // The reply to an upload replaces the held group, and this one has a single row that is not the
  // player's.
  server.SetReply(LoopbackServer::kGroupPush, Group({{"a", 9}}));
  Board().PushRoundRobinData();
  Settle();
  // Rank 1 now lies past the end of a one-row group. The score therefore has to come from the kept
  // count, 2 + 1 = 3, and the award has to be empty instead of read from a row.
  EXPECT_EQ(Board().GetSelfRank(), 1);
  EXPECT_EQ(Board().GetScore(), 3);
  EXPECT_TRUE(Board().GetAward().empty());
  // nor does a failed upload index past the rows
  server.SetFault(LoopbackServer::kGroupPush, Fault::Status500);
  Board().AddRankScore(1);
  Board().PushRoundRobinData();
  Settle();
  EXPECT_EQ(Board().GetScore(), 4);
  // The failed upload adds the point to the kept count without making up a row for the player.
  EXPECT_EQ(Board().GetRoundRobinData()->data.size(), 1u);
}

TEST_F(LeaderboardSystemTest, FailedOrRefusedFetchesPutTheSpinnerAwayAndTheTutorialFetchGoesOnASecondLater) {
  Loaded();
  auto hidden = CountRefreshes(UI_Base_EventName::HideLoading);
  for (Fault fault : {Fault::Status500, Fault::Garbage, Fault::TruncatedJson}) {
    server.SetFault(LoopbackServer::kGroupPull, fault);
    Board().PullRoundRobinData();
    Settle();
  }
  EXPECT_EQ(*hidden, 3);
  EXPECT_FALSE(Board().GetRoundRobinData());
  // a fetch while one runs is refused
  server.SetFault(LoopbackServer::kGroupPull, Fault::None);
  Board().PullRoundRobinData();
  Board().PullRoundRobinData();
  // The refused second fetch hides the spinner at once, before the first has finished, which adds
  // one to the three failures above.
  EXPECT_EQ(*hidden, 4);
  Settle();

  // the tutorial's fetch continues it a second after its reply, even without rows
  qb::LeaderboardSystem::ResetForTests();
  Loaded();
  auto teach = CountRefreshes(UI_Base_EventName::WeekScrollViewTeach);
  server.SetReply(LoopbackServer::kGroupPull, std::string(R"({"status":1,"countdown":50,"data":[]})"));
  Board().IsInTeach = true;
  Board().PullRoundRobinData();
  RunUntil([this] { return engine::Http::PendingCount() == 0; });
  // A couple of frames let the reply be handled. The tutorial flag is already cleared by then,
  // while the broadcast is still waiting.
  engine().Run(2);
  EXPECT_FALSE(Board().IsInTeach);
  EXPECT_EQ(*teach, 0);
  // With the two frames before, this makes 64, just over one second at 60 frames a second.
  engine().Run(62);
  EXPECT_EQ(*teach, 1);
  EXPECT_FALSE(Board().IsGetRankData());
}
