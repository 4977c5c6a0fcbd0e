#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace scenetest {

// What a probe's runs received, in order: "U:<t>" for an update, "S" for a stop, each
// prefixed with the probe's name.
struct ProbeLog {
  std::vector<std::string> events;
  std::vector<float> updates;  // every t, across all runs
  int runs = 0;
  int stops = 0;
};

// A timed action that records what its runs receive.
class ProbeAction : public qb::VoFiniteTimeAction {
 public:
  ProbeAction(float duration, ProbeLog* log, std::string name = "p")
      : VoFiniteTimeAction(duration), log_(log), name_(std::move(name)) {}

  std::shared_ptr<qb::CustomActionState> StartAction(qb::SceneObject target) const override;
  std::shared_ptr<qb::VoFiniteTimeAction> Reverse() override {
    return std::make_shared<ProbeAction>(Duration(), log_, name_ + "'");
  }

  ProbeLog* log_;
  std::string name_;
};

class ProbeState : public qb::VoFiniteTimeActionState {
 public:
  ProbeState(std::shared_ptr<const ProbeAction> action, qb::SceneObject target)
      : VoFiniteTimeActionState(action, target), probe_(action.get()) {
    ++probe_->log_->runs;
  }
  void Update(float t) override {
    probe_->log_->updates.push_back(t);
    probe_->log_->events.push_back(probe_->name_ + ".U:" + Format(t));
  }
  void Stop() override {
    ++probe_->log_->stops;
    probe_->log_->events.push_back(probe_->name_ + ".S");
    VoFiniteTimeActionState::Stop();
  }
  static std::string Format(float t) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", t);
    return text;
  }

 private:
  const ProbeAction* probe_;
};

inline std::shared_ptr<qb::CustomActionState> ProbeAction::StartAction(qb::SceneObject target) const {
  return std::make_shared<ProbeState>(Self<ProbeAction>(), target);
}

// A fresh engine per test, with one object to animate.
class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    object = engine::GameObject::Create("target");
  }
  void TearDown() override { engine_.reset(); }

  // Starts a run of action on target (the object by default).
  std::shared_ptr<qb::CustomActionState> Start(const std::shared_ptr<qb::CustomAction>& action) {
    return action->StartAction(object);
  }
  // Steps a run steps times by dt, the way the manager does.
  static void StepTimes(qb::CustomActionState& state, int steps, float dt) {
    for (int i = 0; i < steps; ++i) state.Step(dt);
  }
  // Steps a run until it reports done (at most limit steps); the number of steps taken.
  static int StepUntilDone(qb::CustomActionState& state, float dt, int limit = 1000) {
    int steps = 0;
    do {
      state.Step(dt);
      ++steps;
    } while (!state.IsDone() && steps < limit);
    return steps;
  }
  engine::Vec3 LocalPosition() const { return object->transform()->localPosition(); }

  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* object = nullptr;
};

// The progress values an ease hands its inner probe for the given updates.
inline std::vector<float> EasedBy(const std::shared_ptr<qb::CustomAction>& ease, ProbeLog& log,
                                  engine::GameObject* target, std::initializer_list<float> ts) {
  auto state = ease->StartAction(target);
  for (float t : ts) state->Update(t);
  return log.updates;
}

// An ease of the given class around a 1 s probe.
template <class Ease, class... Args>
std::shared_ptr<Ease> EaseOfProbe(ProbeLog& log, Args... args) {
  return std::make_shared<Ease>(std::make_shared<ProbeAction>(1.0f, &log), args...);
}

// Vectors equal within a small tolerance.
inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace scenetest
