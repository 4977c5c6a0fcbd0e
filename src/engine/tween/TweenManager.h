#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Tween;

// Steps every top-level tween once a frame, in the frame loop's AfterUpdate phase (after Update,
// routines and delayed calls, before LateUpdate and drawing; Engine.h). It joins the running
// engine on its first use there and, when that engine ends, drops every tween without running
// a callback. Without an engine nothing steps it but Step.
//
// A step stays correct whatever the callbacks do: a tween killed there is skipped and removed
// once no tween is stepping, a tween made there waits for the next frame, and a tween completed
// there finishes the step it is in first.
class TweenManager {
 public:
  static TweenManager& Instance();

  // Takes a tween made by Tweens.
  void Add(std::shared_ptr<Tween> tween);
  // Advances every playing top-level tween by the frame's game time, or its real time for the
  // tweens that ignore the time scale.
  void Step(float deltaTime, float unscaledDeltaTime);

  // Kills (completing first when asked) or completes the top-level tweens that have this key
  // (Tween::HasKey), or all; gives how many. Endless tweens cannot complete.
  int Kill(const void* key, bool complete);
  int Complete(const void* key);
  int KillAll(bool complete);
  int CompleteAll();
  // Top-level tweens not yet killed.
  size_t ActiveCount() const;
  // Drops every tween at once, without callbacks.
  void Clear();

  // Held while a tween steps: nothing is removed from the list then.
  class StepGuard {
   public:
    StepGuard() { ++depth_; }
    ~StepGuard();
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;
  };
  // Removes killed and nested tweens unless a tween is stepping.
  void CompactIfIdle();

 private:
  TweenManager() = default;
  // The one manager, without joining an engine.
  static TweenManager& Storage();
  void JoinRunningEngine();
  void StepOne(Tween& tween);
  // Acts on the top-level tweens with the key, or on all for none; gives how many it acted on.
  template <typename Action>
  int ForEachWithKey(const void* key, Action action);

  static inline int depth_ = 0;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::weak_ptr<void> joined_;  // alive while the engine that steps the tweens runs
};

}  // namespace engine
