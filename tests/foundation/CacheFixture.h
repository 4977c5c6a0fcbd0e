#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "foundation/FileCacheUtil.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qb::testing {

// A fresh engine over a data folder of its own, with the log captured. Restart() ends the run
// and starts a new one over the same folder, as a new process would.
class CacheFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("qb_cache_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(dataDir_);
    engine::Settings::Set("dataDir", dataDir_.string());
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) logged_.emplace_back(line);
    });
    qb::FileCacheUtil::ResetForTests();
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    engine_.reset();
    qb::FileCacheUtil::ResetForTests();
    engine::Log::SetSink(previousSink_);
    engine::Settings::Reset();
    std::filesystem::remove_all(dataDir_);
  }

  // Steps frames until every disk step ran (at most frames of them).
  void Drain(int frames = 10) {
    for (int i = 0; i < frames && !qb::FileCacheUtil::IsAllSaved(); ++i) engine_->Step();
  }
  void Restart() {
    engine_.reset();
    qb::FileCacheUtil::ResetForTests();
    engine_ = std::make_unique<engine::Engine>();
    qb::FileCacheUtil::LoadCacheFileName();
  }
  std::filesystem::path Folder() const { return dataDir_ / "ZelCacheData"; }
  bool Logged(std::string_view part) const {
    for (const auto& line : logged_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dataDir_;
  std::vector<std::string> logged_;
  engine::Log::Sink previousSink_;
  std::unique_ptr<engine::Engine> engine_;
  static inline int counter_ = 0;
};

}  // namespace qb::testing
