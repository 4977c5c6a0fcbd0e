#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// What a window backend adds to the frame: events and input before the frame, drawing after.
class Platform {
 public:
  virtual ~Platform() = default;
  // Polls window and input events; false when the player closed the window.
  virtual bool BeginFrame() { return true; }
  // Draws the frame and paces the loop.
  virtual void EndFrame() {}
};

// The runtime: owns every scene object, runs the frame loop and the lifecycle hooks, the
// routines, delayed calls and deferred destruction. One engine exists at a time; tests make
// their own and destroy it to start afresh.
//
// One frame, in this order:
//   1. a requested scene load is applied (between frames)
//   2. time advances by one fixed step (1/60 s, scaled by timeScale for game time)
//   3. the platform polls events and input, HTTP completions are delivered, then the frame
//      services run
//   4. Start of every active, enabled component that has not started
//   5. Update of every started component (ExecutionOrder, then creation order)
//   6. routines resume, then delayed calls run
//   7. LateUpdate
//   8. end-of-frame routines, then deferred and due delayed destructions
//   9. the platform draws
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
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  void SetPlatform(Platform* platform) { platform_ = platform; }
  // Runs at step 3 of every frame, in the order added.
  void AddFrameService(std::function<void()> service);

  // Hooks that run once: before the first scene is built, and after the first scene's Awake
  // hooks and scene-loaded listeners (before its Start hooks).
  void AddBeforeFirstSceneHook(std::function<void()> hook);
  void AddAfterFirstSceneHook(std::function<void()> hook);

  size_t ObjectCount() const { return allObjects_.size(); }

  // Used by GameObject, Component and the routine machinery.
  void Register(GameObject* object);
  void Register(Component* component);
  void RequestDestroy(Object* object, float delaySeconds);
  void DestroyNow(Object* object);
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StartNested(Routine::CoroutineHandle inner, Routine::CoroutineHandle outer);
  void StopRoutine(uint64_t id);
  void StopRoutinesOf(const Component* owner);
  bool IsRoutineRunning(uint64_t id) const;
  void AddInvoke(Component* owner, std::string id, float delay, float period, std::function<void()> call);
  bool IsInvoking(const Component* owner, std::string_view id) const;
  void CancelInvoke(const Component* owner, std::string_view id, bool all);

  // Scenes (see SceneManager).
  Scene* activeScene() const { return activeScene_; }
  Scene* persistentScene() const { return persistentScene_.get(); }
  std::vector<Scene*> loadedScenes() const;
  void RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }
  bool isSceneLoadPending() const { return !pendingScene_.empty(); }
  void SetActiveScene(Scene* scene);
  uint64_t frame() const { return frame_; }
  Event<Scene*, std::string_view>& sceneLoaded() { return sceneLoaded_; }
  Event<Scene*, Scene*>& activeSceneChanged() { return activeSceneChanged_; }

 private:
  friend class Time;
  friend class GameObject;
  friend class SceneManager;

  struct RoutineEntry {
    uint64_t id = 0;
    uint64_t parent = 0;
    ObjectId owner;
    Routine::CoroutineHandle handle;
    bool running = false;
    bool stopped = false;
  };
  struct InvokeEntry {
    ObjectId owner;
    std::string id;
    double due = 0;
    float period = -1;  // repeating when >= 0
    uint64_t scheduledFrame = 0;
    std::function<void()> call;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    ObjectId target;
    double due = 0;
  };

  void ApplySceneLoad();
  void AdvanceTime();
  void MergePendingComponents();
  void RunStarts();
  void RunUpdates(bool late);
  void ResumeRoutines(bool endOfFrame);
  bool IsReady(const Routine::promise_type& promise, bool endOfFrame) const;
  RoutineEntry& AddRoutine(Routine::CoroutineHandle handle, ObjectId owner, uint64_t parent);
  void Resume(RoutineEntry& entry);
  void RunInvokes();
  void ProcessDestroys();
  void DestroyObject(GameObject* object);
  void DestroyComponent(Component* component);
  void DeleteTree(GameObject* object);
  void Unlist(Component* component);
  void CompactLists();
  void DestroyEverything();

  static Engine* current_;
  Options options_;
  Platform* platform_ = nullptr;
  bool quitting_ = false;
  bool ended_ = false;

  uint64_t frame_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, realTime_ = 0;
  std::chrono::steady_clock::time_point clockStart_;

  std::vector<GameObject*> allObjects_;
  std::vector<Component*> frameList_;
  std::vector<Component*> pendingList_;
  bool frameListHasHoles_ = false;
  uint64_t nextCreationSeq_ = 1;

  std::vector<ObjectId> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::unordered_map<uint64_t, RoutineEntry*> routineById_;
  uint64_t nextRoutineId_ = 1;
  std::vector<InvokeEntry> invokes_;
  std::vector<std::function<void()>> frameServices_;
  std::vector<std::function<void()>> beforeFirstScene_;
  std::vector<std::function<void()>> afterFirstScene_;

  std::unique_ptr<Scene> scene_;  // the loaded (active) scene
  std::unique_ptr<Scene> persistentScene_;
  Scene* activeScene_ = nullptr;
  std::string pendingScene_;
  bool firstSceneLoaded_ = false;
  Event<Scene*, std::string_view> sceneLoaded_;
  Event<Scene*, Scene*> activeSceneChanged_;
};

}  // namespace engine
