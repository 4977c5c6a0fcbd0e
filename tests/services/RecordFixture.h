#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServicesSdkFixture.h"
#include "corelib/sound/SoundManager.h"
#include "engine/input/Haptics.h"
#include "foundation/FakeClock.h"
#include "foundation/FileCacheUtil.h"
#include "foundation/TimeUtil.h"
#include "services/record/UserManager.h"

namespace servicestest {

// A fresh engine over a data folder of its own, the file cache loaded from it, a fixed clock
// (2024-03-10 12:00 local time), the SDK bound to a recording fake, and a new player-record
// manager. Restart() ends the run and starts a new one over the same folder.
class RecordTest : public ServicesSdkTest {
 protected:
  void SetUp() override {
    ServicesSdkTest::SetUp();
    clock_ = std::make_unique<qb::testing::FakeClock>(qb::DateTime(2024, 3, 10, 12, 0, 0));
    engine::Haptics::Reset();
    StartRun();
    Bind();
  }
  void TearDown() override {
    EndRun();
    engine::Haptics::Reset();
    clock_.reset();
    ServicesSdkTest::TearDown();
  }

  qb::UserManager& Manager() { return *qb::UserManager::GetInstance(); }
  qb::UserRef& User() { return Manager().user; }
  static double Today() { return static_cast<double>(qb::TimeUtil::LocalDayNumber()); }

  // The record the cache holds now, as the next run would read it.
  static std::optional<qb::UserRef> Saved() {
    std::optional<std::vector<uint8_t>> bytes = qb::FileCacheUtil::ReadLocal(qb::UserManager::kCacheName);
    return bytes ? qb::UserManager::Deserialize(*bytes) : std::nullopt;
  }
  static void Store(const qb::UserRef& record) {
    qb::FileCacheUtil::WriteLocal(qb::UserManager::kCacheName, qb::UserManager::Serialize(record));
  }
  // A record saved by an earlier launch today, so that Load changes only its launch count.
  static qb::UserRef LaunchedToday() {
    qb::UserRef record;
    record.version = 1;
    record.lastDay = Today();
    record.lastMaxLv = 2500;
    return record;
  }

  // Steps frames until the cache has written everything to disk.
  void Drain() {
    for (int i = 0; i < 20 && !qb::FileCacheUtil::IsAllSaved(); ++i) engine().Step();
  }
  void Restart() {
    Drain();
    EndRun();
    engine_ = std::make_unique<engine::Engine>();
    StartRun();
  }
  // The analytics events sent since the last call, as "trackEventToZel(category, data)".
  std::vector<std::string> TakeAnalytics() {
    std::vector<std::string> events;
    for (const std::string& line : fake->CallLines())
      if (line.rfind("trackEvent", 0) == 0) events.push_back(line);
    fake->calls.clear();
    return events;
  }

 private:
  void StartRun() {
    qb::FileCacheUtil::ResetForTests();
    qb::FileCacheUtil::LoadCacheFileName();
    qb::UserManager::ResetForTests();
    qb::SoundManager::ResetForTests();
  }
  void EndRun() {
    qb::UserManager::ResetForTests();
    qb::SoundManager::ResetForTests();
    engine_.reset();
    qb::FileCacheUtil::ResetForTests();
  }

  std::unique_ptr<qb::testing::FakeClock> clock_;
};

}  // namespace servicestest
