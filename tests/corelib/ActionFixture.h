/*
 * Gives action tests a running engine, a fresh action registry and small builders that write
 * sequence elements as JSON. A test puts elements together with Log, Delay and Move, reads them
 * through Sequence or Register, and advances the engine with Until. LogLines collects the log
 * meanwhile, which is how a test sees that a Log element has played. The registry and the haptics
 * record are global, so they are reset both before and after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SoundFixture.h"
#include "corelib/actions/ActionSequence.h"
#include "corelib/actions/GameActionManager.h"
#include "corelib/actions/GameProtoTypeActionManager.h"
#include "engine/core/Log.h"
#include "engine/input/Haptics.h"
#include "engine/tween/Tweens.h"

namespace corelibtest {

// Lines of the log at or above a level, while it lives.
class LogLines {
 public:
  explicit LogLines(engine::LogLevel min = engine::LogLevel::Info) {
    // The sink captures `this`, hence no copies. It takes the previous sink's place until the
    // destructor puts that one back, so nested collectors must end in reverse order.
    previous_ = engine::Log::SetSink([this, min](engine::LogLevel level, std::string_view text) {
      if (level >= min) lines.emplace_back(text);
    });
  }
  ~LogLines() { engine::Log::SetSink(previous_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  size_t Count(std::string_view text) const {
    size_t n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const auto& line : lines) n += line.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
};

// The sound fixture's engine (60 frames a second), with a fresh action registry; sequences are
// written as their documents.
class ActionTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    qb::GameActionManager::ResetForTests();
    engine::Haptics::Reset();
  }
  void TearDown() override {
    // Tweens end before the base fixture is torn down, so none plays on against it.
    engine::Tweens::KillAll();
    qb::GameActionManager::ResetForTests();
    engine::Haptics::Reset();
    SoundTest::TearDown();
  }
  // A sequence document with these elements.
  static std::unique_ptr<qb::ActionSequence> Sequence(nlohmann::json elements, nlohmann::json settings = nlohmann::json::object()) {
    // Set last, so the elements replace any tweenList_ already in the settings.
    settings["tweenList_"] = std::move(elements);
    auto sequence = std::make_unique<qb::ActionSequence>();
    sequence->ReadFields(settings, "test");
    return sequence;
  }
  // Registers actions { name, description, elements }.
  static void Register(const nlohmann::json& actions) {
    nlohmann::json document{{"m_Actions", nlohmann::json::array()}};
    for (const auto& a : actions)
      document["m_Actions"].push_back({{"m_Name", a[0]}, {"m_Description", a[1]}, {"m_Action", {{"tweenList_", a[2]}}}});
    qb::GameActionManager::GetInstance()->SetGameActionsData(std::make_shared<qb::GameActions>(qb::GameActions::FromJson(document)));
  }
  static nlohmann::json Log(const std::string& text, float at = -1) {
    nlohmann::json j{{"$type", "Action_Common_CustomLog"}, {"logInfo", text}};
    // A negative time leaves the log in its place in the list; zero or more makes it parallel at
    // that second.
    if (at >= 0) j.update({{"isParallel_", true}, {"parallelTime_", at}});
    return j;
  }
  static nlohmann::json Delay(float seconds) { return {{"$type", "Action_Common_DelayTime"}, {"delayTime_", seconds}}; }
  // A linear local move.
  static nlohmann::json Move(std::vector<float> to, float seconds, bool relative = true, bool from = false) {
    return {{"$type", "Action_Transform_Move"}, {"position_", to}, {"duration_", seconds}, {"relative_", relative},
            {"from_", from}, {"easeType_", 0}};
  }
  engine::GameObject* Object(engine::Vec3 at = {}) {
    auto* go = engine::GameObject::Create("animated");
    go->transform()->SetLocalPosition(at);
    return go;
  }
  // Frames up to this many seconds since the last mark (60 a second).
  void Until(float seconds) {
    // Rounds to the nearest frame: 0.25 s gives int(15.5) = 15, and after Until(0.15f), which is 9
    // frames, only 6 more run. Times are counted from the mark and not added up, so within a test
    // they must not go backwards.
    int target = static_cast<int>(seconds * 60 + 0.5f);
    Frame(target - framesDone_);
    framesDone_ = target;
  }
  int framesDone_ = 0;
};

}  // namespace corelibtest
