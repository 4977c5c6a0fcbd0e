/*
 * Runs the level pack registry against real pack files written under a temporary resource root.
 * The fixture points the resource system there and resets the singleton, so each fixture test
 * starts with nothing loaded and must call Load for a type before its lookups answer. Because
 * level i is written with i rows, mapline_count shows which level a lookup returned. The last test
 * needs no files and checks ball counting on a level alone.
 */
#include "board/pack/LevelManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PackWriter.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

using qb::LevelManager;
using qb::LevelMeta;
using qb::LevelType;

namespace {
namespace fs = std::filesystem;

LevelMeta Level(uint8_t ball, int rows) {
  LevelMeta m;
  m.remainingbubble = 10;
  m.isOpenBallRandom[0] = 1;
  m.mapline_count = rows;
  qb::PropertyVector v{};
  v[0] = ball;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < 11; ++c) m.tiles[r][c] = std::make_shared<const qb::PropertyVector>(v);
  }
  return m;
}

// A resource root holding a normal pack of 6 levels and a challenge pack of 30; level i has i rows.
class LevelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("levelmanager_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Stage");
    Write("normal_stage", 6);
    Write("chanllenge_stage", 30);
    previousRoots_ = engine::Resources::Roots();
    engine::Resources::SetRoots({root_});
    // The singleton outlives a single test, so packs kept from an earlier one must be dropped
    // before any lookup.
    LevelManager::ResetInstance();
    previousSink_ = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  }
  void TearDown() override {
    LevelManager::ResetInstance();
    engine::Resources::SetRoots(previousRoots_);
    engine::Log::SetSink(previousSink_);
    fs::remove_all(root_);
  }
  void Write(const std::string& name, int count) {
    std::vector<LevelMeta> levels;
    for (int i = 1; i <= count; ++i) levels.push_back(Level(1, i));
    auto bytes = qb::levelpack::PackWriter::Write(levels);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // following Load reads it.
    std::ofstream(root_ / "Stage" / (name + ".bytes"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  fs::path root_;
  std::vector<fs::path> previousRoots_;
  engine::Log::Sink previousSink_;
};
}  // namespace

TEST_F(LevelManagerTest, LookupsAnswerOnlyAfterTheLoad) {
  LevelManager& levels = LevelManager::GetInstance();
  EXPECT_FALSE(levels.GetLevelMeta(5, LevelType::eNormal));
  EXPECT_EQ(levels.GetLevelCount(LevelType::eNormal), 0);
  ASSERT_TRUE(levels.Load(LevelType::eNormal));
  auto five = levels.GetLevelMeta(5, LevelType::eNormal);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->mapline_count, 5);
  EXPECT_EQ(levels.GetLevelMeta(5, LevelType::eNormal), five);
  // A repeated Load hands back the pack already held, the same one At returns.
  EXPECT_EQ(levels.Load(LevelType::eNormal), levels.At(LevelType::eNormal));
  EXPECT_EQ(levels.GetLevelCount(LevelType::eNormal), 6);
  EXPECT_FALSE(levels.GetLevelMeta(0, LevelType::eNormal));
  EXPECT_FALSE(levels.GetLevelMeta(7, LevelType::eNormal));
  EXPECT_EQ(levels.GetLevelDifficulty(7, LevelType::eNormal), 0);
}

TEST_F(LevelManagerTest, ChallengeIndexesCycleThroughThePack) {
  LevelManager& levels = LevelManager::GetInstance();
  // before the challenge pack is loaded nothing answers
  EXPECT_FALSE(levels.GetLevelMeta(0, LevelType::eChallenge));
  ASSERT_TRUE(levels.Load(LevelType::eChallenge));
  // Challenge indexes start at 0 and level ids at 1: the id is index % 30 + 1, so 29 gives 30 and
  // 30 wraps to 1.
  EXPECT_EQ(levels.Clamp(0, LevelType::eChallenge), 1);
  EXPECT_EQ(levels.Clamp(29, LevelType::eChallenge), 30);
  EXPECT_EQ(levels.Clamp(30, LevelType::eChallenge), 1);
  // 31 % 30 + 1 is level 2, which has two rows.
  EXPECT_EQ(levels.GetLevelMeta(31, LevelType::eChallenge)->mapline_count, 2);
  // Negative indexes are refused, not wrapped.
  EXPECT_FALSE(levels.GetLevelMeta(-1, LevelType::eChallenge));
  // Other types pass through unchanged, even past the six levels of the normal pack.
  EXPECT_EQ(levels.Clamp(12, LevelType::eNormal), 12);
}

TEST_F(LevelManagerTest, MissingPacksAreNotKeptAndTypesWithoutPacksFail) {
  LevelManager& levels = LevelManager::GetInstance();
  EXPECT_FALSE(levels.Load(LevelType::eHard));
  EXPECT_FALSE(levels.At(LevelType::eHard));
  EXPECT_FALSE(levels.Load(LevelType::eNone));
  // a pack that appears later is read on the next call
  Write("hard_stage", 2);
  EXPECT_TRUE(levels.Load(LevelType::eHard));
  // These spellings are the resource paths themselves; changing one without renaming its file
  // would make that load fail.
  EXPECT_EQ(LevelManager::FILE_NAMES.at(LevelType::eQuick), "Stage/bonusl_stage");
  EXPECT_EQ(LevelManager::FILE_NAMES.at(LevelType::eChallenge), "Stage/chanllenge_stage");
}

TEST(LevelMetaTest, CountsBallTypesOverTheWholeGrid) {
  LevelMeta m = Level(1, 1);
  qb::PropertyVector crystal{};
  crystal[0] = 55;
  m.tiles[0][0] = m.tiles[0][1] = m.tiles[0][2] = std::make_shared<const qb::PropertyVector>(crystal);
  // An empty cell counts for no type: 11 cells less 3 crystals and this one leave 7. The counts
  // follow the order of the requested types.
  m.tiles[0][3].reset();
  EXPECT_EQ(m.Count({qb::BallType::eDarkBlue, qb::BallType::eCrystal}), (std::vector<int32_t>{7, 3}));
}
