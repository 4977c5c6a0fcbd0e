#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>

#include "board/fakes/BoardText.h"
#include "board/rules/GamePlayConfig.h"
#include "engine/core/Engine.h"
#include "play/standin/HeadlessGameLayer.h"

namespace qb::testing {

// A running engine with the headless play layer on a board written as cell codes (BoardText);
// auto attack is off unless a test switches it on.
class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    engine_->Step();
  }
  void TearDown() override {
    GamePlayConfig::attack = {};
    engine_.reset();
  }

  // Starts the level on a new layer (seed 1).
  HeadlessGameLayer& Start(std::initializer_list<std::string_view> rows, std::initializer_list<std::string_view> fields = {}) {
    layer_ = HeadlessGameLayer::Create();
    layer_->InitWith(BoardText::Meta(rows, fields), LevelType::eNormal, 1);
    return *layer_;
  }
  // Frames until the level has ended, at most `limit`; the frames run.
  int PlayToTheEnd(int limit = 60 * 60) {
    int frames = 0;
    while (!layer_->Turn().Ended() && frames < limit) {
      engine_->Step();
      ++frames;
    }
    return frames;
  }
  TileModel& Tile(int row, int col) { return layer_->Board().levelModel().Tile(row, col); }

  std::unique_ptr<engine::Engine> engine_;
  HeadlessGameLayer* layer_ = nullptr;
};

}  // namespace qb::testing
