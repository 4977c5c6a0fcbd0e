#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// A routine is a C++ coroutine owned by a component (Component::StartRoutine). It suspends on
// the waits below and the engine resumes it once a frame, after every Update and before
// LateUpdate (end-of-frame waits resume after LateUpdate). A routine is never resumed in the
// frame in which it suspended, except by an end-of-frame wait. It dies with its owner: when the
// owner's object is deactivated or destroyed, the routine's frame is destroyed at its current
// wait. Inside a routine, `co_await OtherRoutine()` starts the other one on the same owner and
// waits for its end.
class Routine {
 public:
  enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Condition, Nested };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
    uint64_t nested = 0;       // the routine waited on
    uint64_t id = 0;           // set when started
    ObjectId owner;            // set when started
    uint64_t suspendedFrame = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaited inside another routine: runs nested on the same owner.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(CoroutineHandle outer);
  void await_resume() const noexcept {}

  CoroutineHandle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(CoroutineHandle handle) : handle_(handle) {}
  CoroutineHandle handle_;
};

// Identifies a started routine; tests whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  bool IsRunning() const;
  uint64_t Id() const { return id_; }
  explicit operator bool() const { return IsRunning(); }

 private:
  uint64_t id_ = 0;
};

namespace Wait {

struct Awaiter {
  Routine::WaitKind kind;
  double amount = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroutineHandle h);
  void await_resume() const noexcept {}
};

// Resumes in the next frame.
inline Awaiter NextFrame() { return {Routine::WaitKind::NextFrame, 0, {}}; }
// Resumes once this many seconds of scaled game time have passed (at the earliest next frame).
inline Awaiter Seconds(double seconds) { return {Routine::WaitKind::Seconds, seconds, {}}; }
// Resumes once this many seconds of real time have passed.
inline Awaiter RealSeconds(double seconds) { return {Routine::WaitKind::RealSeconds, seconds, {}}; }
// Resumes at the end of the current frame, after LateUpdate.
inline Awaiter EndOfFrame() { return {Routine::WaitKind::EndOfFrame, 0, {}}; }
// Resumes in the first routine pass (from the next frame on) in which the condition holds.
inline Awaiter Until(std::function<bool()> condition) {
  return {Routine::WaitKind::Condition, 0, std::move(condition)};
}
// Resumes once a pending request (anything with IsDone()) has completed.
template <typename Request>
Awaiter Done(std::shared_ptr<Request> request) {
  return Until([request = std::move(request)] { return !request || request->IsDone(); });
}

}  // namespace Wait

}  // namespace engine
