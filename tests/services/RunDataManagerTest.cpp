/*
 * Checks how table documents are read from the RunData resource folder into the manager's cache.
 * Write() places JSON files in a temporary root, Load() turns each good one into a table named
 * after its file, and the tests then look at the cache and at the log lines caught by a sink.
 * Resource roots, log sink and manager are global state, so TearDown puts them back before the
 * folder and the engine go away.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "services/tables/RDShopData.h"
#include "services/tables/RDTeachData.h"
#include "services/tables/RDUnicornData.h"
#include "services/tables/RunDataManager.h"

using qb::RunDataManager;
using ::testing::ElementsAre;

namespace {
// The resources are one temporary folder of table documents; the log is kept.
class RunDataManagerTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's folder.
    // Clearing it first removes what a crashed run with the same id may have left.
    root_ = std::filesystem::temp_directory_path() / ("qb_rundata_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    engine::Resources::SetRoots({root_});
    oldSink_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    // Lets the debug lines through to the sink too, so that Logged() can find a message of
    // whatever level.
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    RunDataManager::ResetForTests();
  }
  void TearDown() override {
    RunDataManager::ResetForTests();
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    // The sink set above captures this fixture, so it has to be gone before the fixture is
    // destroyed.
    engine::Log::SetSink(oldSink_);
    engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    std::filesystem::remove_all(root_);
    EngineTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) const {
    // The folder comes into being with the first document, so a test that never calls Write() runs
    // without one.
    std::filesystem::create_directories(root_ / "RunData");
    std::ofstream(root_ / "RunData" / (name + ".json")) << text;
  }
  bool Logged(std::string_view part) const {
    for (const auto& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  RunDataManager& Manager() { return *RunDataManager::GetInstance(); }

  std::vector<std::string> logged;

 private:
  std::filesystem::path root_;
  engine::Log::Sink oldSink_;
};

std::vector<std::string> Names(const RunDataManager& manager) {
  std::vector<std::string> names;
  for (const auto& table : manager.runDataCache) names.push_back(table->name);
  return names;
}
}  // namespace

TEST_F(RunDataManagerTest, EveryGoodDocumentIsKeptInListingOrderAndBadOnesAreSkipped) {
  // The leading letters fix the listing order. The unknown member is ignored and doesn't spoil the
  // table.
  Write("a_shop", R"({"type": "RDShopData", "coinDatas": [{"payid": 1, "coinNum": 500}], "unknownMember": 3})");
  Write("b_broken", R"({"type": "RDTeachData", "teachDatas": [)");
  Write("c_shop", R"({"type": "RDShopData", "coinDatas": [{"payid": 2, "coinNum": 900}]})");
  // A single text among the numbers rejects the whole document, so no table with part of its
  // weights can reach the cache. The log names the exact spot, _teamAIVec[0].weights[1].
  Write("d_wrong_kind", R"({"type": "RDUnicornData", "_teamAIVec": [{"weights": [1, "2"]}]})");
  Write("e_unknown", R"({"type": "RDNoSuchTable"})");
  Write("f_untyped", R"([1, 2, 3])");

  Manager().Load();

  EXPECT_THAT(Names(Manager()), ElementsAre("a_shop", "c_shop"));
  // Two shop tables are in the cache, and the lookup by type returns the first of them.
  std::shared_ptr<qb::RDShopData> shop = Manager().GetRunDataAsset<qb::RDShopData>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->name, "a_shop");
  EXPECT_EQ(shop->coinDatas.at(0).coinNum, 500);
  // A skipped document leaves no table of its type behind, so the lookup gives null.
  EXPECT_EQ(Manager().GetRunDataAsset<qb::RDTeachData>(), nullptr);
  EXPECT_EQ(Manager().GetRunDataAsset<qb::RDUnicornData>(), nullptr);
  EXPECT_TRUE(Logged("---- RunDataManager : a_shop"));
  EXPECT_TRUE(Logged("RunData/b_broken is skipped"));
  EXPECT_TRUE(Logged("RunData/d_wrong_kind is skipped: _teamAIVec[0].weights[1]: expected a 32-bit whole number"));
  EXPECT_TRUE(Logged("RunData/e_unknown is skipped: \"type\" names no data table (\"RDNoSuchTable\")"));
  EXPECT_TRUE(Logged("RunData/f_untyped is skipped"));
}

TEST_F(RunDataManagerTest, TheTablesAreLoadedOnceARun) {
  Write("shop", R"({"type": "RDShopData"})");
  Manager().Load();
  // Written after the first load, so a second load that read the folder again would add "teach" to
  // the names.
  Write("teach", R"({"type": "RDTeachData"})");

  Manager().Load();

  EXPECT_TRUE(Manager().isLoad);
  EXPECT_THAT(Names(Manager()), ElementsAre("shop"));
}

TEST_F(RunDataManagerTest, NoFolderGivesNoTables) {
  Manager().Load();

  // A missing folder counts as an empty one: nothing is thrown and lookups give null.
  EXPECT_TRUE(Manager().runDataCache.empty());
  EXPECT_EQ(Manager().GetRunDataAsset<qb::RDShopData>(), nullptr);
}
