#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class FrameClock;

// Runs the components' routines: a routine resumes once its wait is over, in the pass after the
// frame's updates (end-of-frame waits in the pass after LateUpdate), never in the frame in which
// it suspended. A routine dies with its owner, and a stopped routine takes the routines it
// waits on with it.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; none when the owner is inactive or going.
  RoutineHandle Start(Component* owner, Routine routine);
  // `co_await` of a routine inside another: the inner one runs on the outer's owner.
  void StartNested(Routine::CoroutineHandle inner, Routine::CoroutineHandle outer);
  void Stop(uint64_t id);
  void StopAllOf(const Component* owner);
  bool IsRunning(uint64_t id) const;

  void ResumeDue();
  void ResumeEndOfFrame();
  // Drops the entries of ended routines.
  void Compact();
  // Destroys every routine still held (the end of the run).
  void Clear();

 private:
  struct Entry {
    uint64_t id = 0;
    uint64_t parent = 0;
    ObjectId owner;
    Routine::CoroutineHandle handle;
    bool running = false;
    bool stopped = false;
  };

  Entry& Add(Routine::CoroutineHandle handle, ObjectId owner, uint64_t parent);
  void Resume(Entry& entry);
  void ResumeReady(bool endOfFrame);
  bool IsReady(const Routine::promise_type& promise, bool endOfFrame) const;

  const FrameClock& clock_;
  std::vector<std::unique_ptr<Entry>> routines_;
  std::unordered_map<uint64_t, Entry*> byId_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
