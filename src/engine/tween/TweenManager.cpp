#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {
// Rides on the engine's frame step: its end, with the engine's, drops the tweens of that run.
class EngineRun {
 public:
  explicit EngineRun(TweenManager& manager) : manager_(manager) {}
  ~EngineRun() { manager_.Clear(); }
  EngineRun(const EngineRun&) = delete;
  EngineRun& operator=(const EngineRun&) = delete;

 private:
  TweenManager& manager_;
};
}  // namespace

TweenManager& TweenManager::Storage() {
  static TweenManager manager;
  return manager;
}

TweenManager& TweenManager::Instance() {
  TweenManager& manager = Storage();
  manager.JoinRunningEngine();
  return manager;
}

void TweenManager::JoinRunningEngine() {
  if (!joined_.expired()) return;
  Engine* engine = Engine::Instance();
  if (!engine) return;
  auto run = std::make_shared<EngineRun>(*this);
  joined_ = run;
  engine->AddFrameStep(FramePhase::AfterUpdate,
                       [this, run] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void TweenManager::Add(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
  {
    StepGuard guard;
    // Tweens added by callbacks during the pass join the list behind this count.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
      Tween* tween = tweens_[i].get();
      // A complete tween that is not auto-killed stays, unstepped, until killed.
      if (tween->killed_ || tween->parent_ || tween->paused_ || tween->complete_) continue;
      tween->elapsed_ += tween->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime;
      StepOne(*tween);
    }
  }
  CompactIfIdle();
}

void TweenManager::StepOne(Tween& tween) {
  // Accessors are the game's code too: one that throws ends its tween, and the pass goes on.
  try {
    tween.Goto(tween.elapsed_);
  } catch (const std::exception& e) {
    Log::Error("A tween threw and was killed: {}", e.what());
    tween.killed_ = true;
  } catch (...) {
    Log::Error("A tween threw and was killed");
    tween.killed_ = true;
  }
}

template <typename Action>
int TweenManager::ForEachWithKey(const void* key, Action action) {
  int count = 0;
  {
    StepGuard guard;
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
      Tween* tween = tweens_[i].get();
      if (tween->killed_ || tween->parent_ || (key && !tween->HasKey(key))) continue;
      if (action(*tween)) ++count;
    }
  }
  CompactIfIdle();
  return count;
}

namespace {
// Kills a tween, completing it first when asked.
auto Killer(bool complete) {
  return [complete](Tween& tween) {
    tween.Kill(complete);
    return true;
  };
}

// Completes a tween that can complete; whether it did.
bool CompleteOne(Tween& tween) {
  if (tween.IsComplete() || tween.Loops() < 0) return false;
  tween.Complete();
  return true;
}
}  // namespace

int TweenManager::Kill(const void* key, bool complete) { return key ? ForEachWithKey(key, Killer(complete)) : 0; }

int TweenManager::Complete(const void* key) { return key ? ForEachWithKey(key, CompleteOne) : 0; }

int TweenManager::KillAll(bool complete) { return ForEachWithKey(nullptr, Killer(complete)); }

int TweenManager::CompleteAll() { return ForEachWithKey(nullptr, CompleteOne); }

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const auto& t) { return !t->killed_ && !t->parent_; }));
}

void TweenManager::Clear() {
  for (auto& tween : tweens_) tween->killed_ = true;
  CompactIfIdle();
}

TweenManager::StepGuard::~StepGuard() {
  if (--depth_ == 0) Storage().CompactIfIdle();
}

void TweenManager::CompactIfIdle() {
  if (depth_ > 0) return;
  auto gone = [](const std::shared_ptr<Tween>& t) { return t->killed_ || t->parent_; };
  for (auto& tween : tweens_)
    if (tween->killed_) tween->ReleaseCallbacks();
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
}

}  // namespace engine
