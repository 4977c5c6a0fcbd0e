#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace corelibtest {

// A fresh engine, the given singletons reset around each test, and the log's lines.
template <typename... Managers>
class ManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    (Managers::ResetForTests(), ...);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    (Managers::ResetForTests(), ...);
    engine_.reset();
  }
  std::vector<std::string> logged;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace corelibtest
