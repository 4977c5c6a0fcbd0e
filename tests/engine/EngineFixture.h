#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace enginetest {

// A fresh engine per test.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
  void TearDown() override { engine_.reset(); }
  engine::Engine& engine() { return *engine_; }
  // Outlives the engine: the teardown still runs hooks that write here.
  std::vector<std::string> log;
  std::unique_ptr<engine::Engine> engine_;
};

// Writes every hook it receives into a shared log as "<label>.<hook>".
class Recorder : public engine::Component {
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}
  void Bind(std::vector<std::string>* log, std::string label) {
    log_ = log;
    label_ = std::move(label);
  }
  std::function<void()> onUpdate;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) {
    if (log_) log_->push_back(label_ + "." + hook);
  }
  std::vector<std::string>* log_ = nullptr;
  std::string label_;
};

}  // namespace enginetest
