// The game's command line run of an autoplay: quorbel --headless --autoplay --level N --seed S.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "E2eOptions.h"
#include "engine/core/Engine.h"
#include "foundation/FileCacheUtil.h"
#include "services/record/UserManager.h"

namespace {
// Level 0 stands for no level given. The run uses the process's own data folder, so tests in one
// process share it.
qb::GameOptions Autoplay(int level, uint32_t seed) {
  qb::GameOptions options = e2e::HeadlessOptions();
  options.autoplay = true;
  options.level = level;
  options.seed = seed;
  return options;
}

// The exit code and what the run printed.
std::pair<int, std::string> RunGame(const qb::GameOptions& options) {
  ::testing::internal::CaptureStdout();
  // The game is a temporary that is destroyed at the end of this statement, so whatever it prints
  // while closing is captured too.
  int code = qb::Game(options).Run();
  return {code, ::testing::internal::GetCapturedStdout()};
}
}  // namespace

TEST(GameAutoplayTest, PlaysTheLevelToItsEndAndPrintsOneLine) {
  // Kept as a named object because the result is read from it after the run.
  qb::Game game(Autoplay(3, 11));
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(game.Run(), 0);
  std::string printed = ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(game.AutoplayResult());
  const auto& result = *game.AutoplayResult();
  EXPECT_TRUE(result.won);
  EXPECT_EQ(result.level, 3);
  EXPECT_GT(result.shots, 0);
  EXPECT_GE(result.stars, 1);
  // The whole output is compared, so one extra line on standard output would fail the test.
  EXPECT_EQ(printed, qb::LevelAutoplay::ToJson(result) + "\n");
}

TEST(GameAutoplayTest, TheSameSeedGivesTheSameLine) {
  auto first = RunGame(Autoplay(18, 4));
  auto again = RunGame(Autoplay(18, 4));
  EXPECT_EQ(first.first, 0);
  // Both games run in this one process, so state that the first left behind and the second picked
  // up would show here as well. The search below rules out two equal but empty outputs.
  EXPECT_EQ(first.second, again.second);
  EXPECT_NE(first.second.find(R"("level":18)"), std::string::npos);
}

// The two mistakes have their own exit codes: 2 when no level is given, 1 when the level does not
// exist.
TEST(GameAutoplayTest, AutoplayNeedsALevelAndALevelThatExists) {
  qb::GameOptions noLevel = Autoplay(0, 1);
  EXPECT_EQ(qb::Game(noLevel).Run(), 2);
  EXPECT_EQ(RunGame(Autoplay(99999, 1)).first, 1);
}

TEST(GameAutoplayTest, AFrameLimitStopsAnUnfinishedLevel) {
  struct Case {
    long frames;
    int32_t shots;
    const char* why;
  };
  // Reaching the limit is no error: the exit code stays 0 and the result counts exactly the frames
  // asked for. A shot counts once it is fired, so one still flying at frame 100 is already in the
  // number.
  const Case cases[] = {{5, 0, "the board is still sliding in"}, {100, 1, "the first shot is under way"}};
  for (const Case& c : cases) {
    qb::GameOptions options = Autoplay(40, 1);
    options.frames = c.frames;
    qb::Game game(options);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(game.Run(), 0);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(game.AutoplayResult());
    EXPECT_FALSE(game.AutoplayResult()->won) << c.why;
    EXPECT_EQ(game.AutoplayResult()->frames, static_cast<uint64_t>(c.frames)) << c.why;
    EXPECT_EQ(game.AutoplayResult()->shots, c.shots) << c.why;
  }
}

TEST(GameAutoplayTest, AWonLevelLeavesThePlayersRecordAsItWas) {
  // A launch leaves a record; the level played on its own afterwards changes none of it.
  qb::GameOptions launch = e2e::HeadlessOptions();
  launch.frames = 2;
  ASSERT_EQ(qb::Game(launch).Run(), 0);
  // Drops the cache's state in memory and reads the record again from the data folder, under an
  // engine that lives only for this read.
  auto saved = [] {
    qb::FileCacheUtil::ResetForTests();
    engine::Engine engine;
    qb::FileCacheUtil::LoadCacheFileName();
    return qb::FileCacheUtil::ReadLocal(qb::UserManager::kCacheName);
  };
  std::optional<std::vector<uint8_t>> before = saved();
  ASSERT_TRUE(before.has_value());
  qb::FileCacheUtil::ResetForTests();
  auto played = RunGame(Autoplay(1, 1));
  ASSERT_EQ(played.first, 0);
  // The run must be a win, since a win is the result with progress to record; a lost level would
  // prove little.
  ASSERT_NE(played.second.find(R"("won":true)"), std::string::npos) << played.second;
  // Compares the saved bytes, so a change to any field of the record would show.
  EXPECT_EQ(saved(), before);
  qb::FileCacheUtil::ResetForTests();
}
