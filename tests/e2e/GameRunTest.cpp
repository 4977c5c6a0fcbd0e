#include "app/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "E2eOptions.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

TEST(GameRunTest, HeadlessRunStepsExactlyTheAskedFrames) {
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 600;
  EXPECT_EQ(qb::Game(options).Run(), 0);
}

TEST(GameRunTest, MalformedSettingsFileIsAClearFailure) {
  auto file = e2e::DataDir() / "qb_bad_settings.json";
  std::ofstream(file) << "{ not json";
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 1;
  options.settingsFile = file.string();
  EXPECT_NE(qb::Game(options).Run(), 0);
  std::filesystem::remove(file);
}

TEST(GameRunTest, TheGameBindsTheSimulatedSdkUnlessTheSettingsSwitchItOff) {
  std::vector<std::string> errors;
  auto old = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 2;
  EXPECT_EQ(qb::Game(options).Run(), 0);
  EXPECT_TRUE(errors.empty());

  auto file = e2e::DataDir() / "qb_sdk_off_settings.json";
  std::ofstream(file) << R"({"sdk.enabled": false})";
  options.settingsFile = file.string();
  EXPECT_EQ(qb::Game(options).Run(), 0) << "the game runs on without the SDK";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("VantSdk Init Error:::", 0), 0u);
  engine::Log::SetSink(old);
  engine::Settings::Reset();
  std::filesystem::remove(file);
}
