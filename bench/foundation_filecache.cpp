// The file cache's costs: storing a 32 KB record (the memory write, then the dispatcher's
// encrypt-and-write step) and the start-up load of 20 cached files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "foundation/FileCacheUtil.h"

namespace fs = std::filesystem;
using qb::FileCacheUtil;

namespace {
constexpr std::size_t kRecordSize = 32 * 1024;

// A data folder of its own and an engine to run the dispatcher.
struct CacheBench {
  CacheBench() {
    folder = fs::temp_directory_path() / ("qb_bench_cache_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    engine::Settings::Set("dataDir", folder.string());
    FileCacheUtil::ResetForTests();
    engine = std::make_unique<engine::Engine>();
    FileCacheUtil::LoadCacheFileName();
  }
  ~CacheBench() {
    engine.reset();
    FileCacheUtil::ResetForTests();
    fs::remove_all(folder);
  }
  void Drain() {
    while (!FileCacheUtil::IsAllSaved()) engine->Step();
  }
  fs::path folder;
  std::unique_ptr<engine::Engine> engine;
};

std::vector<uint8_t> Record(std::size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + seed);
  return bytes;
}

void BM_StoreRecordInMemory(benchmark::State& state) {
  CacheBench bench;
  std::vector<uint8_t> record = Record(kRecordSize, 1);
  for (auto _ : state) {
    FileCacheUtil::WriteLocal("UserConfig", record);
    state.PauseTiming();
    bench.Drain();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StoreRecordInMemory);

void BM_StoreRecordAndRunItsDiskStep(benchmark::State& state) {
  CacheBench bench;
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
  CacheBench bench;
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
