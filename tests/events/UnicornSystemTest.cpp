#include "events/race/UnicornSystem.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "board/pack/LevelManager.h"
#include "foundation/FakeClock.h"
#include "services/ServerFixture.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RDUnicornData.h"
#include "services/tables/RunDataManager.h"

using qb::ItemPairs;
using qb::ItemType;
using qb::UnicornMember;
using qb::UnicornSystem;
using ::testing::ElementsAre;

namespace {

constexpr int64_t kNow = 1'710'072'000;  // 2024-03-10 12:00 UTC

std::string Season(int id, int goal = 10, int interval = 5, long long ttl = 90061, int unlock = 10,
                   const std::string& rewards = R"([[{"goods_type":0,"goods_id":0,"goods_num":500},{"goods_type":1,"goods_num":2}],[{"goods_type":0,"goods_num":300}]])") {
  return R"({"status":1,"msg":"ok","data":[{"id":)" + std::to_string(id) + R"(,"start_level":)" +
         std::to_string(unlock) + R"(,"popup_interval":)" + std::to_string(interval) + R"(,"complete_level":)" +
         std::to_string(goal) + R"(,"start_time":0,"end_time":0,"rewards":)" + rewards +
         R"(,"saeDate":"2024-03-01-2024-03-31","ttl":)" + std::to_string(ttl) + "}]}";
}

qb::UnicornAI Profile(std::vector<int32_t> weights, int pr, int min, int max, int minutes, int level) {
  return {std::move(weights), pr, min, max, minutes, level};
}

class UnicornSystemTest : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    clock.emplace(qb::DateTime(2024, 3, 10, 12, 0, 0, 0, qb::DateTimeKind::Utc));
    auto table = std::make_shared<qb::RDUnicornData>();
    // 0 the player; 1 always gains 1 an hour; 2 never gains; 3 gains 2 to 3 every half hour half the time;
    // 4 never ticks.
    table->_teamAIVec = {Profile({0, 0, 0}, 0, 0, 0, 0, 0), Profile({50, 0, 0}, 100, 1, 1, 60, 1),
                         Profile({50, 50, 0}, 0, 1, 1, 60, 2), Profile({0, 50, 100}, 50, 2, 3, 30, 3),
                         Profile({0, 0, 0}, 100, 1, 1, 0, 4)};
    qb::RunDataManager::GetInstance()->runDataCache.push_back(table);
    User().topLevelId = 20;
    qb::LevelManager::GetInstance().FirstPassLevel = qb::FirstPassType::eDefault;
  }
  void TearDown() override {
    qb::RunDataManager::ResetForTests();
    EventsTest::TearDown();
  }
  UnicornSystem& Race() { return *UnicornSystem::GetInstance(); }
  qb::UnicornDataRef& Data() { return Race().GetData(); }
  void Open(const std::string& reply = Season(7)) {
    Race().Load();
    Race().SetNames({"Ann", "Bob", "Cy", "Dee", "Eve"});
    Race().ApplySeasonReply(reply, false);
  }
  // A joined race with every draw at its lowest: the shadow is member 1, every bot profile 1.
  void Joined() {
    Open();
    Race().Join();
  }
  UnicornMember& Member(size_t i) { return Data()._memberVec[i]; }
  std::string SavedRace() { return Saved()->fastRaceJsonStr.value_or(""); }

  // Made after the record's own clock, so that this one is the clock read.
  std::optional<qb::testing::FakeClock> clock;
  eventstest::ScriptedDraws draws;
};

}  // namespace

TEST_F(UnicornSystemTest, ASeasonReplyOpensTheRaceWithItsNumbersAndRewards) {
  Open(Season(7, 10, 5, 90061));
  EXPECT_TRUE(Race().IsPullSucces());
  EXPECT_TRUE(Race().IsShowUni());
  EXPECT_EQ(Race().UnlockLevel(), 10);
  EXPECT_EQ(Race().GoalLevel(), 10);
  EXPECT_EQ(Race().GetShowLevel(), 5);
  EXPECT_EQ(Race().GetUnicornTimeLong(), 90061);
  // hours are not wrapped at 24
  EXPECT_EQ(Race().GetUnicornTime(), "25:01:01");
  EXPECT_EQ(Race().GetUniRankRewardCnt(0), (ItemPairs{{ItemType::Golds, 500}, {ItemType::VortexBall, 2}}));
  EXPECT_EQ(Race().GetUniRankRewardCnt(1), (ItemPairs{{ItemType::Golds, 300}}));
  // places beyond the reward lists get nothing
  EXPECT_TRUE(Race().GetUniRankRewardCnt(2).empty());
  EXPECT_TRUE(Race().IsUnicornOpen());
  // the time runs on the real time since start
  engine().Run(120);
  EXPECT_EQ(Race().GetUnicornTimeLong(), 90059);
}

TEST_F(UnicornSystemTest, RepliesWithoutAValidSeasonLeaveTheRaceClosed) {
  const std::string good = Season(7);
  for (const std::string& reply : {std::string(R"({"status":0,"data":[]})"), std::string(R"({"status":1})"),
                                   std::string("<html>portal</html>"), good.substr(0, good.size() / 2),
                                   Season(7, 0), Season(7, -3), std::string(R"({"status":1,"data":[{"id":"x"}]})")}) {
    SCOPED_TRACE(reply);
    UnicornSystem::ResetForTests();
    Open(reply);
    EXPECT_TRUE(Race().IsPullSucces());
    EXPECT_FALSE(Race().IsShowUni());
    EXPECT_FALSE(Race().IsUnicornOpen());
    EXPECT_EQ(Race().GetUnicornTime(), "");
  }
  // rewards of an unknown kind or a count below 1 are dropped, the season stands
  UnicornSystem::ResetForTests();
  Open(Season(7, 10, 5, 100, 10, R"([[{"goods_type":9,"goods_num":1},{"goods_type":2,"goods_num":0},{"goods_type":3,"goods_num":4}]])"));
  EXPECT_TRUE(Race().IsUnicornOpen());
  EXPECT_EQ(Race().GetUniRankRewardCnt(0), (ItemPairs{{ItemType::LightingBall, 4}}));
}

TEST_F(UnicornSystemTest, TheSameSeasonReAnchorsTheRaceAndANewOneResetsTheCounters) {
  Joined();
  Data()._selfScore = 4;
  Data()._playTimes = 2;
  Data()._openTimes = 1;
  Race().SaveData(true);
  Drain();
  std::string before = SavedRace();
  // a restart with the top level moved on: the same season keeps the score and moves the anchors
  User().topLevelId = 30;
  UnicornSystem::ResetForTests();
  Open(Season(7));
  EXPECT_EQ(Race().GetStartLevel(), 26);
  EXPECT_EQ(Race().GetTargetLevel(), 36);
  EXPECT_EQ(Race().GetSelfScore(), 4);
  EXPECT_EQ(Race().GetData()._memberVec.size(), 5u);
  // the profiles come back by aiLevel
  EXPECT_EQ(Race().GetData()._memberVec[1].ai.updatetime, 60);
  Drain();
  EXPECT_EQ(SavedRace(), before);  // re-anchoring saves nothing

  // a new season resets the counters and saves, the racers stay until the next join
  auto refreshes = CountRefreshes(qb::UI_Base_EventName::RefreshMainMenuLeftList);
  UnicornSystem::ResetForTests();
  Race().Load();
  Race().ApplySeasonReply(Season(8), true);
  EXPECT_EQ(Race().GetSeasonId(), 8);
  EXPECT_EQ(Race().GetStartLevel(), 30);
  EXPECT_EQ(Race().GetTargetLevel(), 40);
  EXPECT_EQ(Race().GetPlayTimes() + Race().GetOpenTimes() + Race().GetSelfScore(), 0);
  EXPECT_EQ(Race().GetData()._memberVec.size(), 5u);
  EXPECT_EQ(*refreshes, 1);
  Drain();
  EXPECT_NE(SavedRace().find("\"_seadonId\":8"), std::string::npos);
}

TEST_F(UnicornSystemTest, TheRaceIsOpenOnlyWithTimeTheLevelAndLevelsLeftForAWholeRace) {
  struct Case {
    int top;
    long long ttl;
    int openTimes;
    bool open;
  };
  for (Case c : {Case{20, 100, 0, true}, Case{10, 100, 0, true}, Case{9, 100, 0, false}, Case{20, 0, 0, false},
                 Case{2490, 100, 0, true}, Case{2491, 100, 0, false}, Case{2491, 100, 1, true}}) {
    SCOPED_TRACE(c.top);
    UnicornSystem::ResetForTests();
    User().topLevelId = c.top;
    Open(Season(7, 10, 5, c.ttl));
    Data()._openTimes = c.openTimes;
    EXPECT_EQ(Race().IsUnicornOpen(), c.open);
  }
}

TEST_F(UnicornSystemTest, JoiningDrawsTheShadowProfilesAndDistinctNames) {
  Open();
  // shadow 1 + (raw % 4); then per member: weight r, fallback, and for bots a name index
  draws.Raw({2, /*m0*/ 0, 0, /*m1*/ 60, 0, 1, /*m2*/ 0, 0, 0, /*m3*/ 0, 0, 0, /*m4*/ 98, 0, 1});
  Race().Join();
  const auto& members = Race().GetData()._memberVec;
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0].name, "You");
  EXPECT_EQ(members[0].aiLevel, 0);
  std::vector<std::string> names;
  std::vector<int> levels;
  for (const UnicornMember& m : members) {
    names.push_back(m.name);
    levels.push_back(m.aiLevel);
    EXPECT_EQ(m.score, 0);
    EXPECT_EQ(m.lastTime, kNow);
    EXPECT_EQ(m.isRankUser, &m == &members[3]);
  }
  // r = 1 + raw % 99: 1 -> profile 1, 61 -> profile 2
  EXPECT_THAT(levels, ElementsAre(0, 2, 1, 1, 2));
  // each name drawn among the unused ones only
  EXPECT_THAT(names, ElementsAre("You", "Bob", "Ann", "Cy", "Eve"));
  EXPECT_EQ(members[4].ranking, 5);
  // the first race of a season anchors at the top level
  EXPECT_EQ(Race().GetStartLevel(), 20);
  EXPECT_EQ(Race().GetTargetLevel(), 30);
  Drain();
  EXPECT_NE(SavedRace().find("\"name\":\"Eve\""), std::string::npos);
}

TEST_F(UnicornSystemTest, TooFewNamesStillGiveFourDistinctBots) {
  for (std::vector<std::string> list : {std::vector<std::string>{"Ann", "Ann", ""}, std::vector<std::string>{},
                                        std::vector<std::string>{"You"}}) {
    UnicornSystem::ResetForTests();
    Open();
    Race().SetNames(list);
    Race().Join();
    std::vector<std::string> names;
    for (const UnicornMember& m : Race().GetData()._memberVec) names.push_back(m.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << ::testing::PrintToString(names);
    for (const std::string& name : names) EXPECT_FALSE(name.empty());
  }
}

TEST_F(UnicornSystemTest, BotsTickOverTheTimeAwayAtTheirOwnPace) {
  Joined();
  // member 1 shadows; 2 and 3 tick by profile, 4 has a zero tick length
  Member(2).aiLevel = 1;
  Member(3).aiLevel = 3;
  Member(4).aiLevel = 4;
  Member(3).lastTime = 0;
  Race().ApplySeasonReply(Season(7), false);  // the same season: profiles restored by aiLevel
  // three hours and twenty minutes later
  clock->AdvanceSeconds(3 * 3600 + 1200);
  draws.fallback = 0;
  Race().AddAIScore();
  // hourly, always gaining one: exactly three ticks, the remainder carried over
  EXPECT_EQ(Member(2).score, 3);
  EXPECT_EQ(Member(2).lastTime, kNow + 10800);
  EXPECT_TRUE(Member(2).isUpdate);
  // never ticked before: only the clock is set
  EXPECT_EQ(Member(3).score, 0);
  EXPECT_EQ(Member(3).lastTime, kNow + 3 * 3600 + 1200);
  // a tick length of 0 never advances
  EXPECT_EQ(Member(4).score, 0);
  EXPECT_EQ(Member(4).lastTime, kNow);
  // the shadow and the player do not tick
  EXPECT_EQ(Member(1).lastTime, kNow);

  // a month away caps the score at the goal and records the finish once
  clock->AdvanceSeconds(30 * 86400);
  Race().AddAIScore();
  EXPECT_EQ(Member(2).score, 10);
  EXPECT_EQ(Member(2).endTime, kNow + 3 * 3600 + 1200 + 30 * 86400);
  clock->AdvanceSeconds(7200);
  Race().AddAIScore();
  EXPECT_EQ(Member(2).endTime, kNow + 3 * 3600 + 1200 + 30 * 86400);
}

TEST_F(UnicornSystemTest, ATickGainsOnlyWhenItsDrawIsBelowTheChance) {
  Joined();
  Member(2).aiLevel = 3;  // 50 %, 2 to 3 levels, every 30 minutes
  Member(3).lastTime = Member(4).lastTime = kNow + 3600;  // no ticks for these
  Race().ApplySeasonReply(Season(7), false);
  clock->AdvanceSeconds(3600);
  // p = 1 + raw % 99: 49 < 50 gains 2 + raw % 2; 50 does not
  draws.Raw({48, 1, 49});
  Race().AddAIScore();
  EXPECT_EQ(Member(2).score, 3);
  EXPECT_FALSE(Member(2).endTime);
}

TEST_F(UnicornSystemTest, TheSecondOpeningGivesIdleBotsAHeadStartUnlessARacerTickedUnderAMinuteAgo) {
  Joined();
  Data()._openTimes = 1;
  Member(2).score = 3;
  // everyone joined just now: nothing happens and nothing is saved
  Drain();
  std::string before = SavedRace();
  EXPECT_FALSE(Race().AddAIScoreTwiceOpen());
  Drain();
  EXPECT_EQ(SavedRace(), before);

  clock->AdvanceSeconds(60);
  draws.Raw({3, 0});  // 1 + raw % 4
  EXPECT_TRUE(Race().AddAIScoreTwiceOpen());
  EXPECT_EQ(Member(0).score, 0);  // the player
  EXPECT_EQ(Member(1).score, 0);  // the shadow
  EXPECT_EQ(Member(2).score, 3);  // already moving
  EXPECT_EQ(Member(3).score, 4);
  EXPECT_EQ(Member(4).score, 1);
  // only at the second opening
  Data()._openTimes = 2;
  EXPECT_FALSE(Race().AddAIScoreTwiceOpen());
}

TEST_F(UnicornSystemTest, ThePlayersScoreFollowsTheTopLevelAndTheShadowStaysWithinOnePercent) {
  Joined();  // start 20, target 30, shadow member 1
  (void)TakeAnalytics();
  // the shadow draws b in [score x 90, score x 101]: the lowest and the highest draw
  for (auto [raw, shadow] : {std::pair{0u, 9}, std::pair{110u, 10}}) {
    Member(0).score = 0;
    Member(1).score = 0;
    draws.Raw({raw});
    Race().AddScore(30);
    EXPECT_EQ(Member(0).score, 10);
    EXPECT_EQ(Race().GetSelfScore(), 10);
    EXPECT_EQ(Member(1).score, shadow);
  }
  EXPECT_EQ(Race().GetIncreCnt(), 1);
  EXPECT_EQ(Member(0).endTime, kNow);
  // the first point is reported with the top level before the win
  std::vector<std::string> events = TakeAnalytics();
  ASSERT_FALSE(events.empty());
  EXPECT_THAT(events[0], ::testing::HasSubstr("finish_maxlv,19"));
  // a shadow ahead keeps its score; the score never passes the goal
  Member(0).score = 2;
  Member(1).score = 7;
  draws.Raw({0});
  Race().AddScore(23);
  EXPECT_EQ(Member(0).score, 3);
  EXPECT_EQ(Member(1).score, 7);
  Race().AddScore(45);
  EXPECT_EQ(Member(0).score, 10);
  EXPECT_TRUE(TakeAnalytics().empty());
}

TEST_F(UnicornSystemTest, NoScoreMovesWhileTheRaceIsClosedOrOffline) {
  Joined();
  User().topLevelId = 5;  // below the unlock level
  Race().AddScore(25);
  EXPECT_EQ(Member(0).score, 0);
  User().topLevelId = 20;
  Data()._targetLevel = 0;
  Race().AddScore(25);
  EXPECT_EQ(Member(0).score, 0);
}

TEST_F(UnicornSystemTest, FinishersRankByTheirFinishTimeAndOthersKeepTheirOrder) {
  Joined();
  // scores 10 (late finish), 4, 10 (early finish), 4, 6
  int scores[] = {10, 4, 10, 4, 6};
  int64_t ends[] = {kNow + 50, 0, kNow + 10, 0, 0};
  std::vector<std::string> before;
  for (size_t i = 0; i < 5; ++i) {
    Member(i).score = scores[i];
    Member(i).endTime = ends[i];
    before.push_back(Member(i).name);
  }
  EXPECT_EQ(Race().GetRankingAndSave("You", true), 2);
  std::vector<std::string> order;
  for (const UnicornMember& m : Race().GetData()._memberVec) order.push_back(m.name);
  EXPECT_THAT(order, ElementsAre(before[2], before[0], before[4], before[1], before[3]));
  EXPECT_EQ(Member(4).ranking, 5);
  EXPECT_EQ(Race().GetRankingWithoutSave("nobody"), 0);

  // the level-start sort goes by score alone: the finish times do not reorder equal scores
  Member(1).endTime = kNow + 1;
  std::vector<UnicornMember> sorted = Race().GetUniMemberVec(true, true);
  EXPECT_EQ(sorted[0].name, before[2]);
  EXPECT_EQ(sorted[1].name, before[0]);
}

TEST_F(UnicornSystemTest, TheRaceWindowIsDueEveryIntervalOrAfterTheRunsFirstWin) {
  struct Case {
    int interval;
    int top;
    bool unlockNew;
    qb::FirstPassType pass;
    bool due;
  };
  using enum qb::FirstPassType;
  for (Case c : {Case{5, 25, true, eDefault, true}, Case{5, 27, true, eDefault, false}, Case{5, 25, false, eDefault, false},
                 Case{5, 27, true, eFirstTime, true}, Case{5, 27, true, eMoreTimes, false},
                 Case{-1, 27, true, eDefault, true}, Case{0, 20, true, eDefault, true}, Case{0, 21, true, eDefault, false}}) {
    SCOPED_TRACE(testing::Message() << c.interval << " " << c.top);
    UnicornSystem::ResetForTests();
    User().topLevelId = 20;
    Open(Season(7, 10, c.interval));  // start level 20
    Data()._openTimes = 1;
    User().topLevelId = c.top;
    qb::LevelManager::GetInstance().FirstPassLevel = c.pass;
    EXPECT_EQ(Race().UnicornProgressFormShow(c.unlockNew), c.due);
  }
  // the season's opening pop-up: never opened and never played
  UnicornSystem::ResetForTests();
  User().topLevelId = 20;
  Open();
  EXPECT_TRUE(Race().UnicornOpenFormShow());
  Data()._openTimes = 1;
  EXPECT_FALSE(Race().UnicornOpenFormShow());
}

TEST_F(UnicornSystemTest, TheSavedRaceIsCompactJsonInItsKeyOrderWithoutProfiles) {
  Open();
  Data()._memberVec.push_back({"You", 3, 0, true, kNow, false, 0, 1, false, qb::RDUnicornData().getTeamAIByIndex(0)});
  Data()._memberVec[0].ai.dailyPR = 55;
  Data()._selfScore = 3;
  Race().SaveData(true);
  EXPECT_EQ(*User().fastRaceJsonStr,
            R"({"_memberVec":[{"name":"You","score":3,"aiLevel":0,"isUpdate":true,"lastTime":1710072000,)"
            R"("isRankUser":false,"endTime":0,"ranking":1,"isFinish":false}],"_playTimes":0,"_startLevel":20,)"
            R"("_targetLevel":30,"_openTimes":0,"_selfScore":3,"_seadonId":7,"_isSaving":false})");
  // and it reads back in the next run; a text that is not JSON gives an empty race
  UnicornSystem::ResetForTests();
  Race().Load();
  EXPECT_EQ(Race().GetData()._memberVec.size(), 1u);
  EXPECT_EQ(Race().GetSelfScore(), 3);
  User().fastRaceJsonStr = "{\"_memberVec\":[{\"name\"";
  UnicornSystem::ResetForTests();
  Race().Load();
  EXPECT_TRUE(Race().GetData()._memberVec.empty());
}

TEST_F(UnicornSystemTest, TheNextRaceCountsFromTheTargetAndTheCloudSeamReachesTheModel) {
  Joined();
  Race().SetNextUnicorn();
  EXPECT_EQ(Race().GetStartLevel(), 30);
  EXPECT_EQ(Race().GetTargetLevel(), 40);
  EXPECT_EQ(Race().GetPlayTimes(), 1);
  EXPECT_EQ(Race().GetOpenTimes(), 0);
  ASSERT_EQ(qb::IUnicornSystem::Get(), &Race());
  qb::IUnicornSystem::Get()->ResetData();
  EXPECT_TRUE(Race().GetData()._memberVec.empty());
  EXPECT_EQ(Race().GetSeasonId(), 7);
  UnicornSystem::ResetForTests();
  EXPECT_EQ(qb::IUnicornSystem::Get(), nullptr);
}

namespace {
class RaceSeasonFetchTest : public servicestest::ServerTestOn<eventstest::EventsTest> {
 protected:
  UnicornSystem& Race() { return *UnicornSystem::GetInstance(); }
  size_t Asked() { return server.RequestsTo(testsupport::LoopbackServer::kFiveManRace).size(); }
};
}  // namespace

TEST_F(RaceSeasonFetchTest, TheSeasonComesFromTheServerAndOnlyALostRequestIsAskedAgain) {
  using testsupport::Fault;
  using testsupport::LoopbackServer;
  User().topLevelId = 12;
  server.SetDelaySeconds(8);
  for (Fault fault : {Fault::Delay, Fault::Status500}) {
    server.SetFault(LoopbackServer::kFiveManRace, fault);
    Race().InitConfigData(true);
    Settle();
    EXPECT_FALSE(Race().IsPullSucces());
  }
  server.SetFault(LoopbackServer::kFiveManRace, Fault::None);
  Race().Load();
  Settle();
  EXPECT_EQ(Asked(), 3u);
  EXPECT_TRUE(Race().IsUnicornOpen());
  EXPECT_EQ(Race().GetSeasonId(), 7);
  EXPECT_EQ(Race().GetTargetLevel(), 22);
  EXPECT_EQ(Race().GetUniRankRewardCnt(4), (ItemPairs{{ItemType::Golds, 50}}));

  for (Fault fault : {Fault::Garbage, Fault::TruncatedJson}) {
    UnicornSystem::ResetForTests();
    qb::ActivityConfig::ResetForTests();
    server.ClearRequests();
    server.SetFault(LoopbackServer::kFiveManRace, fault);
    Race().Load();
    Settle();
    EXPECT_TRUE(Race().IsPullSucces());
    EXPECT_FALSE(Race().IsUnicornOpen());
    Race().InitConfigData(true);
    Settle();
    EXPECT_EQ(Asked(), 1u);
  }
}
