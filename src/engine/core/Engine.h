#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/DestructionQueue.h"
#include "engine/core/FrameClock.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/UpdateList.h"

namespace engine {

class Scene;

// What a window backend adds to the frame: events and input before the frame, drawing after.
class Platform {
 public:
  virtual ~Platform() = default;
  // Polls window and input events (sending focus notices); false when the player closed the
  // window.
  virtual bool BeginFrame() { return true; }
  // Draws the frame and paces the loop.
  virtual void EndFrame() {}
};

// The places in the frame where a subsystem of its own (not a component) steps once a frame,
// on the main thread; see the frame order below.
enum class FramePhase {
  // After the platform's events, input and HTTP completions, before any Start or Update:
  // callback queues filled outside the frame (a phone SDK's) are drained here, and the
  // application pause and focus notices they carry are sent from here.
  AfterInput,
  // After Update, routines and delayed calls, before LateUpdate: a tween engine steps here, so
  // that LateUpdate and drawing see the frame's tweened values.
  AfterUpdate,
  kCount
};

// The runtime: owns every scene object and runs the frame loop over its parts, each a class of
// its own: the clock (FrameClock), the components' frame hooks (UpdateList), routines
// (RoutineScheduler), delayed calls (DelayedCalls), deferred destruction (DestructionQueue) and
// the scenes (SceneLoader). One engine exists at a time; tests make their own and destroy it to
// start afresh.
//
// One frame (Step), in this order:
//   1. a requested scene load is applied (between frames)                      SceneLoader
//   2. time advances by one fixed step (1/60 s, scaled by timeScale for game
//      time)                                                                   FrameClock
//   3. the platform polls events and input, then HTTP completions are delivered
//   4. the frame steps of FramePhase::AfterInput, in the order added
//   5. components made since the last frame join the list, then Start of every
//      active, enabled component that has not started                          UpdateList
//   6. Update of every started component (ExecutionOrder, then creation order) UpdateList
//   7. routines resume                                                         RoutineScheduler
//   8. delayed calls run                                                       DelayedCalls
//   9. the frame steps of FramePhase::AfterUpdate, in the order added (the
//      tweens)                                                                 TweenManager
//  10. LateUpdate                                                              UpdateList
//  11. end-of-frame routines                                                   RoutineScheduler
//  12. deferred and due delayed destructions                                   DestructionQueue
//  13. the lists drop their ended entries, then the platform draws
// Application notices (OnApplicationPause, OnApplicationFocus) are sent when they arrive, from
// the platform's events (3) or an AfterInput step (4); Quit sends OnApplicationQuit at once and
// the loop stops before its next frame.
class Engine {
 public:
  struct Options {
    float fixedDeltaTime = 1.0f / 60.0f;
    // Real time from the wall clock (a window) instead of one step per frame (headless).
    bool wallClock = false;
  };

  Engine();
  explicit Engine(Options options);
  // Ends the run: OnApplicationQuit, then every object is destroyed with its hooks.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* Instance() { return current_; }

  void Step();
  // Steps n frames, or until Quit when n is negative; false when the loop was ended by Quit or
  // the platform.
  bool Run(long frames);
  // Sends OnApplicationQuit to every component and marks the run as quitting; the loop stops.
  void Quit();
  bool isQuitting() const { return quitting_; }
  void SendApplicationPause(bool paused) { updates_.SendPause(paused); }
  void SendApplicationFocus(bool focused) { updates_.SendFocus(focused); }

  void SetPlatform(Platform* platform) { platform_ = platform; }
  // The window backend, none headless.
  Platform* platform() const { return platform_; }
  // A subsystem's step, run once every frame at its phase. A subsystem may join on its first use:
  // a step added while its phase's steps run starts with that phase's next pass.
  void AddFrameStep(FramePhase phase, std::function<void()> step);

  // Hooks that run once: before the first scene is built, and after the first scene's Awake
  // hooks and scene-loaded listeners (before its Start hooks).
  void AddBeforeFirstSceneHook(std::function<void()> hook) { scenes_.AddBeforeFirstSceneHook(std::move(hook)); }
  void AddAfterFirstSceneHook(std::function<void()> hook) { scenes_.AddAfterFirstSceneHook(std::move(hook)); }

  size_t ObjectCount() const { return destruction_.objectCount(); }
  uint64_t frame() const { return clock_.frame(); }
  Scene* activeScene() const { return scenes_.active(); }
  Scene* persistentScene() const { return scenes_.persistent(); }
  std::vector<Scene*> loadedScenes() const { return scenes_.loaded(); }

  // The parts, for the object core (GameObject, Component, Routine, SceneManager) that feeds
  // them.
  const FrameClock& clock() const { return clock_; }
  UpdateList& updates() { return updates_; }
  RoutineScheduler& routines() { return routines_; }
  const RoutineScheduler& routines() const { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  const DelayedCalls& delayedCalls() const { return delayedCalls_; }
  DestructionQueue& destruction() { return destruction_; }
  SceneLoader& scenes() { return scenes_; }

 private:
  friend class Time;  // sets the clock's time scale

  void RunFrameSteps(FramePhase phase);

  static Engine* current_;
  Platform* platform_ = nullptr;
  bool quitting_ = false;
  bool ended_ = false;

  // In the order they depend on each other.
  FrameClock clock_;
  UpdateList updates_;
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  DestructionQueue destruction_;
  SceneLoader scenes_;
  // A deque: a step added while the steps of its phase run must not move the running one.
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(FramePhase::kCount)> frameSteps_;
};

}  // namespace engine
