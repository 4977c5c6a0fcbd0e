// A launch of the game reads the player record and the data tables at start-up and leaves the
// record saved for the next launch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/Game.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "foundation/FileCacheUtil.h"
#include "services/record/UserManager.h"

// Runs three launches over one folder and then reads the record as a fourth would.
TEST(GameRecordTest, EachLaunchCountsItselfInTheRecordTheNextLaunchReads) {
  auto folder = std::filesystem::temp_directory_path() / ("qb_e2e_record_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  qb::GameOptions options;
  options.headless = true;
  options.frames = 2;
  options.dataDir = folder.string();
  for (int launch = 0; launch < 3; ++launch) {
    // Forgets the cache held in memory, so each launch has to read the record from the folder as a
    // new process would.
    qb::FileCacheUtil::ResetForTests();
    ASSERT_EQ(qb::Game(options).Run(), 0);
  }

  qb::FileCacheUtil::ResetForTests();
  {
    // The engine lives in this block only, so it is gone before the cache is reset and the folder
    // removed.
    engine::Engine engine;
    qb::FileCacheUtil::LoadCacheFileName();
    auto bytes = qb::FileCacheUtil::ReadLocal(qb::UserManager::kCacheName);
    ASSERT_TRUE(bytes.has_value());
    std::optional<qb::UserRef> record = qb::UserManager::Deserialize(*bytes);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->gameRecordRef.enterGameTimes, 3);
    // Three launches still leave the first run's gold, so it is given once and not once per
    // launch.
    EXPECT_EQ(record->items.at(qb::ItemType::Golds), qb::UserManager::kFirstRunGolds);
  }
  qb::FileCacheUtil::ResetForTests();
  engine::Settings::Reset();
  std::filesystem::remove_all(folder);
}
