#pragma once
// A data folder of its own and an engine to run the file cache's dispatcher, for the
// benchmarks that save through the cache.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "foundation/FileCacheUtil.h"

struct CacheBench {
  explicit CacheBench(const std::string& name) {
    folder = std::filesystem::temp_directory_path() / ("qb_bench_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::Settings::Set("dataDir", folder.string());
    qb::FileCacheUtil::ResetForTests();
    engine = std::make_unique<engine::Engine>();
    qb::FileCacheUtil::LoadCacheFileName();
  }
  ~CacheBench() {
    engine.reset();
    qb::FileCacheUtil::ResetForTests();
    std::filesystem::remove_all(folder);
  }
  void Drain() {
    while (!qb::FileCacheUtil::IsAllSaved()) engine->Step();
  }
  std::filesystem::path folder;
  std::unique_ptr<engine::Engine> engine;
};
