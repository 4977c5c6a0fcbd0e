// The live events' model steps that run on a tap: a long drilling (generating the rows, keeping
// the wall, paying the ore, saving), one card draw over many unlocked groups, and the race's bots
// catching up on a month away.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CacheBench.h"
#include "events/cards/CardSystem.h"
#include "events/drill/DrillSystem.h"
#include "events/race/UnicornSystem.h"
#include "foundation/TimeUtil.h"
#include "services/tables/RDUnicornData.h"
#include "services/tables/RunDataManager.h"
#include "services/data/CardGroupConfig.h"
#include "services/record/UserManager.h"

namespace {

// A loaded player record at the card level, over a data folder of its own.
struct EventsBench : CacheBench {
  EventsBench() : CacheBench("events") {
    qb::UserManager::ResetForTests();
    qb::UserManager::GetInstance()->Load();
    qb::UserManager::GetInstance()->user.topLevelId = 40;
  }
  ~EventsBench() {
    qb::DrillSystem::ResetForTests();
    qb::CardSystem::ResetForTests();
    qb::UnicornSystem::ResetForTests();
    qb::RunDataManager::ResetForTests();
    qb::UserManager::ResetForTests();
  }
};

// 40 groups unlocked at 40, a third of their cards gold.
std::shared_ptr<qb::CardGroupConfig> ManyGroups() {
  auto config = std::make_shared<qb::CardGroupConfig>();
  config->_silverCardValue = 5;
  config->_goldCardValue = 20;
  for (int g = 0; g < 40; ++g) {
    qb::CardGroupData group;
    group._cardGroupId = g;
    group._unlockLevelId = 40;
    for (int c = 0; c < 9; ++c) {
      qb::CardData card;
      card._cardId = c;
      card._cardType = c % 3 == 0 ? qb::CardType::eGold : qb::CardType::eSilver;
      group._cardList.push_back(card);
    }
    config->_datas.push_back(group);
  }
  return config;
}

constexpr const char* kSeason =
    R"({"status":1,"data":[{"id":1,"start_level":1,"init_floor_num":10,"floor_num_change_interval":2,)"
    R"("floor_num_change":5,"final_floor_num":30,"ttl":86400,"rewards":[[],[],[],[],[]]}]})";

void BM_Drill100Rows(benchmark::State& state) {
  EventsBench bench;
  qb::DrillSystem& drill = *qb::DrillSystem::GetInstance();
  drill.Load();
  drill.ApplySeasonReply(kSeason, false);
  for (auto _ : state) {
    drill.drillData->fuelCount = 34;  // what 100 rows cost
    std::vector<std::vector<int32_t>> rows;
    drill.Drill(100, rows);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_Drill100Rows)->Unit(benchmark::kMicrosecond);

// Half of the cards owned, so both candidate lists fill.
void BM_CardDrawOverAllGroups(benchmark::State& state) {
  EventsBench bench;
  qb::CardSystem& cards = *qb::CardSystem::GetInstance();
  cards.Load();
  cards.UseConfig(ManyGroups());
  cards.cardRef->_firstGetCard = true;
  for (int key = 0; key < 40 * 9; key += 2) cards.cardRef->_cardArchive[key] = 1;
  for (auto _ : state) benchmark::DoNotOptimize(cards.GetRangeCardId(qb::CardType::eSilver));
}
BENCHMARK(BM_CardDrawOverAllGroups)->Unit(benchmark::kMicrosecond);

// Three ticking bots, each a month (43,200 one-minute ticks) behind, as the race window opens.
void BM_RaceMonthAwayAtOneMinuteTicks(benchmark::State& state) {
  EventsBench bench;
  auto table = std::make_shared<qb::RDUnicornData>();
  table->_teamAIVec = {{{0, 0, 0}, 0, 0, 0, 0, 0}, {{10, 10, 10}, 50, 1, 2, 1, 1}, {{10, 10, 10}, 70, 1, 3, 1, 2}};
  qb::RunDataManager::GetInstance()->runDataCache.push_back(table);
  qb::UnicornSystem& race = *qb::UnicornSystem::GetInstance();
  race.Load();
  race.ApplySeasonReply(R"({"status":1,"data":[{"id":1,"start_level":1,"popup_interval":5,"complete_level":2400,)"
                        R"("ttl":86400,"rewards":[]}]})",
                        false);
  race.Join();
  for (auto _ : state) {
    int64_t monthAgo = qb::TimeUtil::CurrentTimeSecond() - 30 * 86400;
    for (qb::UnicornMember& member : race.GetData()._memberVec) {
      member.lastTime = monthAgo;
      member.score = 0;
      member.endTime = 0;
    }
    race.AddAIScore();
    benchmark::DoNotOptimize(race.GetData()._memberVec.data());
  }
}
BENCHMARK(BM_RaceMonthAwayAtOneMinuteTicks)->Unit(benchmark::kMillisecond);

}  // namespace
