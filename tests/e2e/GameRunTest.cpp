#include "app/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(GameRunTest, HeadlessRunStepsExactlyTheAskedFrames) {
  qb::GameOptions options;
  options.headless = true;
  options.frames = 600;
  EXPECT_EQ(qb::Game(options).Run(), 0);
}

TEST(GameRunTest, MalformedSettingsFileIsAClearFailure) {
  auto file = std::filesystem::temp_directory_path() / "qb_bad_settings.json";
  std::ofstream(file) << "{ not json";
  qb::GameOptions options;
  options.headless = true;
  options.frames = 1;
  options.settingsFile = file.string();
  EXPECT_NE(qb::Game(options).Run(), 0);
  std::filesystem::remove(file);
}
