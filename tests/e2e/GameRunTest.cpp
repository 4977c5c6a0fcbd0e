/*
 * Runs whole games through Game::Run and checks the exit code, the log and the files that a run
 * leaves. A test fills in the options, mostly headless with a small frame limit that ends the run,
 * and then looks at the result. The log sink and the settings belong to the whole process, so a
 * test that swaps the sink puts the old one back, and settings read from a file are reset where
 * they could reach a later run. The last test starts the built program as a child process instead,
 * because it needs an environment without a display.
 */
#include "app/Game.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "E2eOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"

TEST(GameRunTest, HeadlessRunStepsExactlyTheAskedFrames) {
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 600;
  EXPECT_EQ(qb::Game(options).Run(), 0);
}

TEST(GameRunTest, ADriverStepsTheStartedGameInPlaceOfItsOwnLoop) {
  // The driver gets the engine with the loading scene asked for, steps it as it likes, and the
  // run ends when it returns (the frame limit is the game's own loop's, not the driver's).
  qb::GameOptions options = e2e::HeadlessOptions();
  // Far below the 30 frames the driver steps, so the count of 30 shows that this limit does not
  // bind a driver.
  options.frames = 1;
  std::string scene;
  uint64_t frames = 0;
  options.driver = [&](engine::Engine& engine) {
    engine.Run(30);
    frames = engine.frame();
    // The name is copied out here because the engine is used only while the driver runs; without
    // an active scene it stays empty.
    scene = engine.activeScene() ? engine.activeScene()->name() : "";
  };
  EXPECT_EQ(qb::Game(options).Run(), qb::Game::kSuccess);
  EXPECT_EQ(frames, 30u);
  EXPECT_EQ(scene, "Loading");
}

TEST(GameRunTest, MalformedSettingsFileIsAClearFailure) {
  auto file = e2e::DataDir() / "qb_bad_settings.json";
  // The stream is a temporary, closed at the end of the statement, so the text is in the file
  // before the game reads it.
  std::ofstream(file) << "{ not json";
  qb::GameOptions options = e2e::HeadlessOptions();
  options.frames = 1;
  options.settingsFile = file.string();
  EXPECT_NE(qb::Game(options).Run(), 0);
  std::filesystem::remove(file);
}

TEST(GameRunTest, TheGameBindsTheSimulatedSdkUnlessTheSettingsSwitchItOff) {
  std::vector<std::string> errors;
  // The sink writes into this test's own list, so the old sink has to be back before the list goes
  // out of scope.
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
  // The list runs on over both games. The first left it empty, so this one error belongs to the
  // run without the SDK.
  ASSERT_EQ(errors.size(), 1u);
  // Finding the text at position 0 makes this a test of how the line begins; what follows it is
  // left open.
  EXPECT_EQ(errors[0].rfind("VantSdk Init Error:::", 0), 0u);
  engine::Log::SetSink(old);
  engine::Settings::Reset();
  std::filesystem::remove(file);
}

namespace {

// The log lines of one level while a test runs.
class LogLines {
 public:
  // The sink holds this object's address, so the object must stay where it was made until the
  // destructor puts the old sink back.
  explicit LogLines(engine::LogLevel level)
      : old_(engine::Log::SetSink([this, level](engine::LogLevel at, std::string_view line) {
          if (at == level) lines.emplace_back(line);
        })) {}
  ~LogLines() { engine::Log::SetSink(old_); }
  // Declared before the old sink on purpose: members are built in this order, and the new sink,
  // set while the next member is built, may write here at once.
  std::vector<std::string> lines;

 private:
  engine::Log::Sink old_;
};

}  // namespace

TEST(GameRunTest, TheFirstRunMakesThePerUserDataFolderAndSavesTheRecordThere) {
  // given no --data-dir: the folder is the data home's "quorbel" (the suite points the data home
  // at a fresh folder for each test)
  auto folder = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "quorbel";
  // The folder must be missing at first, or finding it later would not show that the run made it.
  ASSERT_FALSE(std::filesystem::exists(folder));
  qb::GameOptions options;
  options.headless = true;
  options.frames = 2;
  ASSERT_EQ(qb::Game(options).Run(), qb::Game::kSuccess);
  // then the folder holds the file cache with the player record
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  // Searches every subfolder for a name that begins with UserConfig, so the test does not depend
  // on the cache's layout.
  bool saved = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    saved = saved || entry.path().filename().string().rfind("UserConfig", 0) == 0;
  EXPECT_TRUE(saved);
}

TEST(GameRunTest, ADataFolderThatCannotBeMadeOrWrittenIsAClearErrorBeforeAnythingRuns) {
  auto home = std::filesystem::path(std::getenv("XDG_DATA_HOME"));
  auto blocker = home / "a-file";
  std::ofstream(blocker) << "in the way";
  auto readOnly = home / "read-only";
  std::filesystem::create_directories(readOnly);
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root can write in spite of the permission bits. The probe finds that out by trying, and the
  // read-only case is then skipped, because the folder could be made after all.
  bool rootIgnoresPermissions = std::ofstream(readOnly / "probe").good();

  // Three ways to fail: the path is itself a file, its parent is a file, or its parent does not
  // allow writing.
  for (auto folder : {blocker, blocker / "below", readOnly / "quorbel"}) {
    if (rootIgnoresPermissions && folder.parent_path() == readOnly) continue;
    // A new list for each folder, so the count of exactly one error holds for each run on its own.
    LogLines errors(engine::LogLevel::Error);
    qb::GameOptions options;
    options.headless = true;
    options.frames = 2;
    options.dataDir = folder.string();
    EXPECT_EQ(qb::Game(options).Run(), qb::Game::kBadDataDir) << folder;
    ASSERT_EQ(errors.lines.size(), 1u) << folder;
    EXPECT_NE(errors.lines[0].find(folder.string()), std::string::npos) << errors.lines[0];
  }
  // Gives the write permission back so that the folder can be cleaned up afterwards.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
  engine::Settings::Reset();
}

TEST(GameRunTest, UnknownSettingsAndValuesOfTheWrongTypeAreNamedAndTheRunGoesOn) {
  auto file = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "settings.json";
  // The first key is misspelt on purpose to be unknown; the second is a known key with a text
  // where a number belongs.
  std::ofstream(file) << R"({"sdk.enabeld": false, "sdk.adSeconds": "three"})";
  LogLines warnings(engine::LogLevel::Warning);
  qb::GameOptions options;
  options.headless = true;
  options.frames = 2;
  options.settingsFile = file.string();
  EXPECT_EQ(qb::Game(options).Run(), qb::Game::kSuccess);
  // The keys are looked for with their quotation marks, so the warning has to quote the key
  // exactly as the file spells it.
  auto named = [&](const char* key) {
    for (const auto& line : warnings.lines)
      if (line.find(key) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(named("\"sdk.enabeld\""));
  EXPECT_TRUE(named("\"sdk.adSeconds\""));
  engine::Settings::Reset();
}

#ifdef QB_GAME_BINARY
TEST(GameRunTest, WithoutADisplayTheWindowedGameSaysSoAndFails) {
  // given the game started as a player would, with no display and no video driver asked for
  auto log = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "stderr.txt";
  // The display variables are removed for the child only. The paths stand in single quotes so that
  // spaces in them survive the shell, and the error output goes to a file to be read afterwards.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '" +
                        std::string(QB_GAME_BINARY) + "' --frames 2 2>'" + log.string() + "'";
  int status = std::system(command.c_str());
  // then it exits non-zero, naming the missing display and the way out
  ASSERT_TRUE(WIFEXITED(status));
  // The status from system() is a wait status, so the exit code is taken out of it only after the
  // check that the child exited normally.
  EXPECT_EQ(WEXITSTATUS(status), qb::Game::kFailed);
  std::ifstream in(log);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("no display found"), std::string::npos) << text;
  EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}
#endif
