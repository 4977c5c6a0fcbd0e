#pragma once
// The real game (qb::Game, the code of `quorbel`) run headless over a data folder of its own and
// the loopback servers, watched and driven frame by frame, and the pictures it draws checked:
// not blank, and only the game's own art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "E2eOptions.h"
#include "app/Game.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteDrawTally.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "foundation/FileCacheUtil.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "services/record/UserManager.h"
#include "services/net/ServerAddress.h"
#include "support/LoopbackServer.h"
#include "support/ReturningRecord.h"

namespace e2e {

// What a picture shows, as far as a check can tell.
struct PictureVerdict {
  int colours = 0;         // distinct colours, counted up to kEnoughColours
  float commonShare = 0;   // the share of the pixels of the commonest colour
  engine::SpriteDrawCounts unarted;
  float changedShare = 1;  // the share of the pixels unlike the picture before, when one was given

  static constexpr int kEnoughColours = 17;
  static constexpr float kShownShare = 0.01f;
  // More than 16 colours, none over 90 % of the pixels, no placeholder or missing sprite drawn,
  // and something shown that was not there before.
  bool ok() const {
    return colours >= kEnoughColours && commonShare <= 0.9f && unarted == engine::SpriteDrawCounts{} &&
           changedShare >= kShownShare;
  }
  std::string Describe() const {
    return std::to_string(colours) + (colours >= kEnoughColours ? "+" : "") + " colours, the commonest on " +
           std::to_string(static_cast<int>(commonShare * 100)) + " %, " + std::to_string(unarted.placeholder) +
           " placeholder and " + std::to_string(unarted.missing) + " missing-sprite draws, " +
           std::to_string(static_cast<int>(changedShare * 100)) + " % changed";
  }
};

class WholeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
      if (level >= engine::LogLevel::Error) errors.emplace_back(line);
    });
    ASSERT_TRUE(server.Start());
    server.SetReply(testsupport::LoopbackServer::kFiveManRace, testsupport::LoopbackServer::RaceReply());
    server.SetReply(testsupport::LoopbackServer::kMining, testsupport::LoopbackServer::MiningReply());
    engine::Settings::Set(qb::ServerAddress::kGameServer, server.BaseUrl());
    engine::Settings::Set(qb::ServerAddress::kStatisticsServer, server.BaseUrl());
    engine::Settings::Set(qb::ServerAddress::kProbePage, server.Url(testsupport::LoopbackServer::kProbe));
    engine::Settings::Set(qb::ServerAddress::kGeolocation, server.Url(testsupport::LoopbackServer::kGeolocation));
    options = HeadlessOptions();
    options.seed = 7;
  }
  void TearDown() override {
    server.Stop();
    engine::Log::SetSink(previousSink_);
    engine::Settings::Reset();
    qb::FileCacheUtil::ResetForTests();
  }

  // A returning player's record in the data folder, written by the game's own record code: past
  // the privacy prompt and the first level, at a top level, with coins.
  void PrepareRecord(int topLevel, int coins) {
    ASSERT_TRUE(testsupport::WriteReturningRecord(options.dataDir, topLevel, [coins](qb::UserManager& record) {
      record.AddItemCount(qb::ItemType::Golds, coins - record.GetItemCount(qb::ItemType::Golds), false, false, false);
    }));
  }

  // Runs the game a frame at a time, asking the script after each, until it answers false (or
  // the frame limit); the game's exit code.
  int RunGame(long frameLimit, std::function<bool()> script) {
    options.driver = [&](engine::Engine& engine) {
      for (long frame = 0; frame < frameLimit && engine.Run(1) && script(); ++frame) {
      }
    };
    int code = qb::Game(options).Run();
    qb::FileCacheUtil::ResetForTests();
    return code;
  }

  // The main menu's pager and home page once "mainScene" shows them, else none.
 public:
  static qb::MainScrollerController* Pager() {
    engine::GameObject* pager = engine::GameObject::Find("pager");
    return pager ? pager->GetComponent<qb::MainScrollerController>() : nullptr;
  }
  static qb::UIFormMainMenu* Home() {
    qb::MainScrollerController* pager = Pager();
    return pager ? dynamic_cast<qb::UIFormMainMenu*>(pager->Page(qb::MainScrollerController::kHomePage)) : nullptr;
  }

  // The frame as it stands, drawn headless.
  static std::optional<engine::Bitmap> Draw() {
    engine::OffscreenRenderer target(720, 1280);
    if (!target.ok()) return std::nullopt;
    target.Render();
    return target.ReadPixels();
  }

  // Draws the frame as it stands into folder/<name>.png and judges it, against the picture
  // before when one is given.
  static PictureVerdict Capture(const std::filesystem::path& folder, const std::string& name,
                                const engine::Bitmap* before = nullptr) {
    engine::OffscreenRenderer target(720, 1280);
    EXPECT_TRUE(target.ok());
    engine::SpriteDrawTally::Reset();
    target.Render();
    PictureVerdict verdict;
    verdict.unarted = engine::SpriteDrawTally::lastFrame();
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(target.SavePng((folder / (name + ".png")).string()));
    std::optional<engine::Bitmap> pixels = target.ReadPixels();
    if (!pixels) return verdict;
    if (before) verdict.changedShare = ChangedShare(*before, *pixels);
    std::unordered_map<uint32_t, int> counts;
    const std::vector<uint8_t>& bytes = pixels->pixels();
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
      ++counts[static_cast<uint32_t>(bytes[i]) << 16 | static_cast<uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2]];
    int common = 0;
    for (const auto& [colour, count] : counts) common = std::max(common, count);
    verdict.colours = std::min(static_cast<int>(counts.size()), PictureVerdict::kEnoughColours);
    verdict.commonShare = static_cast<float>(common) / static_cast<float>(bytes.size() / 4);
    return verdict;
  }

  // The share of the pixels where two pictures of one size differ by more than a little.
  static float ChangedShare(const engine::Bitmap& a, const engine::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return 1;
    const std::vector<uint8_t>&pa = a.pixels(), &pb = b.pixels();
    size_t changed = 0;
    for (size_t i = 0; i + 3 < pa.size(); i += 4)
      for (size_t c = 0; c < 3; ++c)
        if (std::abs(pa[i + c] - pb[i + c]) > 8) {
          ++changed;
          break;
        }
    return static_cast<float>(changed) / static_cast<float>(pa.size() / 4);
  }

  static std::filesystem::path Artifacts(const std::string& folder) {
    return std::filesystem::path(QB_ARTIFACTS_DIR) / folder;
  }

 protected:
  testsupport::LoopbackServer server;
  qb::GameOptions options;
  std::vector<std::string> problems;  // warnings and errors logged
  std::vector<std::string> errors;

 private:
  engine::Log::Sink previousSink_;
};

}  // namespace e2e
