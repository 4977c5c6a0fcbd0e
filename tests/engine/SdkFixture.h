#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/sdk/MessageReceiver.h"
#include "engine/sdk/SdkBridge.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

// Keeps every message its object is sent, as "message payload".
class Inbox : public engine::Component, public engine::MessageReceiver {
 public:
  void OnMessage(std::string_view message, std::string_view payload) override {
    got.push_back(std::string(message) + " " + std::string(payload));
  }
  std::vector<std::string> got;
};

// A descendant by name, inactive ones included; none when there is no such object.
inline engine::GameObject* Descendant(engine::Transform* root, std::string_view name) {
  for (engine::Transform* child : root->children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* found = Descendant(child, name)) return found;
  }
  return nullptr;
}

// The middle of a stand-in's widget in screen pixels (stand-ins draw on overlay canvases, whose
// world space is the screen's).
inline engine::Vec2 WidgetCentre(engine::Component* standIn, std::string_view widget) {
  engine::GameObject* target = Descendant(standIn->transform(), widget);
  if (!target) {
    ADD_FAILURE() << "no widget " << widget;
    return {};
  }
  engine::Vec3 corners[4];
  target->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A fresh engine and SDK bridge per test, the settings empty but for a data folder of the
// test's own, and the log lines kept.
class SdkTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Settings::Reset();
    engine::SdkBridge::Reset();
    dataDir = std::filesystem::temp_directory_path() /
              ("qb_sdk_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    engine::Settings::Set("dataDir", dataDir.string());
    oldSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Info) logLines.push_back(std::string(line));
    });
  }
  void TearDown() override {
    engine::SdkBridge::Reset();
    EngineTest::TearDown();
    engine::Log::SetSink(oldSink);
    engine::Settings::Reset();
    std::filesystem::remove_all(dataDir);
  }

  // The receiver the SDK addresses.
  Inbox* MakeListener() {
    return engine::GameObject::Create("VantSdkListener")->AddComponent<Inbox>();
  }
  // The messages each of the next n frames delivered, one entry per frame ("" when none).
  std::vector<std::string> Frames(Inbox* inbox, int n) {
    std::vector<std::string> frames;
    for (int i = 0; i < n; ++i) {
      inbox->got.clear();
      engine().Step();
      std::string line;
      for (const auto& got : inbox->got) line += (line.empty() ? "" : "; ") + got;
      frames.push_back(line);
    }
    return frames;
  }
  bool Logged(std::string_view part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dataDir;
  std::vector<std::string> logLines;
  engine::Log::Sink oldSink;
};

}  // namespace enginetest
