/*
 * Connects coroutines to the engine. Awaiting a Wait only records in the promise what the routine
 * waits for, and the scheduler later reads that record to decide when to resume it. Awaiting
 * another routine hands its frame to the scheduler, which runs it at once.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A throwing routine ends; the frame goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("Routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(CoroutineHandle outer) {
  // From here the scheduler owns the inner frame, so this Routine's destructor no longer destroys
  // it.
  CoroutineHandle inner = Release();
  Engine::Current().routines().StartNested(inner, outer);
  // False lets the outer routine go on without suspending, which happens when the inner one
  // already ran to its end in StartNested.
  return outer.promise().wait == WaitKind::Nested;
}

bool RoutineHandle::IsRunning() const {
  const Engine* engine = Engine::Instance();
  return id_ != 0 && engine && engine->routines().IsRunning(id_);
}

void Wait::Awaiter::await_suspend(Routine::CoroutineHandle h) {
  Routine::promise_type& p = h.promise();
  p.wait = kind;
  p.condition = std::move(condition);
  p.suspendedFrame = Time::frameCount();
  // Deadlines are absolute: a wait of 2 seconds begun at time 10 is due from time 12 on.
  if (kind == Routine::WaitKind::Seconds) p.until = Time::time() + amount;
  if (kind == Routine::WaitKind::RealSeconds) p.until = Time::realtimeSinceStartup() + amount;
}

}  // namespace engine
