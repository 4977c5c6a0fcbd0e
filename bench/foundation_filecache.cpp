// The file cache's costs: storing a 32 KB record (the memory write, then the dispatcher's
// encrypt-and-write step) and the start-up load of 20 cached files.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "CacheBench.h"
#include "foundation/FileCacheUtil.h"

using qb::FileCacheUtil;

namespace {
constexpr std::size_t kRecordSize = 32 * 1024;

std::vector<uint8_t> Record(std::size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + seed);
  return bytes;
}

void BM_StoreRecordInMemory(benchmark::State& state) {
  CacheBench bench("cache");
  std::vector<uint8_t> record = Record(kRecordSize, 1);
  for (auto _ : state) {
    FileCacheUtil::WriteLocal("UserConfig", record);
    state.PauseTiming();
    bench.Drain();
    state.ResumeTiming();
  }
}
// Each iteration's record is written to disk untimed before the next: a fixed count bounds the
// run (and the bytes written) instead of letting the short timed part ask for millions.
BENCHMARK(BM_StoreRecordInMemory)->Iterations(2000);

void BM_StoreRecordAndRunItsDiskStep(benchmark::State& state) {
  CacheBench bench("cache");
  std::vector<uint8_t> record = Record(kRecordSize, 2);
  FileCacheUtil::WriteLocal("UserConfig", record);
  bench.Drain();  // the index is written once; later steps write the data file only
  for (auto _ : state) {
    FileCacheUtil::WriteLocal("UserConfig", record);
    bench.engine->Step();
  }
}
BENCHMARK(BM_StoreRecordAndRunItsDiskStep)->Unit(benchmark::kMicrosecond);

void BM_StartupLoadOf20Files(benchmark::State& state) {
  CacheBench bench("cache");
  for (int i = 0; i < 20; ++i) FileCacheUtil::WriteLocal("Record" + std::to_string(i), Record(kRecordSize, i));
  bench.Drain();
  for (auto _ : state) {
    FileCacheUtil::ResetForTests();
    FileCacheUtil::LoadCacheFileName();
    benchmark::DoNotOptimize(FileCacheUtil::ReadLocal("Record19"));
  }
}
BENCHMARK(BM_StartupLoadOf20Files)->Unit(benchmark::kMillisecond);
}  // namespace
