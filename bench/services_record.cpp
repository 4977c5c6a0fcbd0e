// The player record's costs at a late-game size (2,500 levels with stars, every item, a year of
// challenge levels): a save (serialising, then the file cache's encrypt-and-write step) and the
// start-up Load (reading, upgrading and saving again).
#include <benchmark/benchmark.h>

#include "CacheBench.h"
#include "services/record/UserManager.h"

using qb::UserManager;

namespace {
// A loaded manager holding a large record, over a data folder of its own.
struct RecordBench : CacheBench {
  RecordBench() : CacheBench("record") {
    UserManager::ResetForTests();
    manager = UserManager::GetInstance();
    manager->Load();
    qb::UserRef& user = manager->user;
    for (int level = 1; level <= 2500; ++level) user.stars[level] = 1 + level % 3;
    for (int item = 0; item <= 6; ++item) user.items[static_cast<qb::ItemType>(item)] = 1000 + item;
    user.challengeRef.finishLevelId.emplace();
    for (int day = 0; day < 365; ++day) user.challengeRef.finishLevelId->insert(day);
    manager->Save();
    Drain();
  }
  ~RecordBench() { UserManager::ResetForTests(); }
  UserManager* manager = nullptr;
};

void BM_SaveLargeRecordAndRunItsDiskStep(benchmark::State& state) {
  RecordBench bench;
  for (auto _ : state) {
    bench.manager->Save();
    bench.engine->Step();
  }
  state.counters["bytes"] = static_cast<double>(UserManager::Serialize(bench.manager->user).size());
}
BENCHMARK(BM_SaveLargeRecordAndRunItsDiskStep)->Unit(benchmark::kMicrosecond);

void BM_LoadLargeRecord(benchmark::State& state) {
  RecordBench bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.manager->isLoad = false;
    bench.manager->user = {};
    state.ResumeTiming();
    bench.manager->Load();
  }
}
BENCHMARK(BM_LoadLargeRecord)->Unit(benchmark::kMicrosecond);
}  // namespace
