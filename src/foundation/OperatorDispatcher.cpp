/*
 * Holds a first-in, first-out queue of actions that Update drains within a count and time budget
 * and DeInit drains at teardown. Both go through TryRunOne, which takes one action at a time. The
 * mutex guards the queue alone, not the running action or the tick source.
 */
#include "foundation/OperatorDispatcher.h"

#include <chrono>
#include <exception>

namespace qb {

namespace {
OperatorDispatcher::TickSource& InstalledTicks() {
  static OperatorDispatcher::TickSource source;
  return source;
}
}  // namespace

void OperatorDispatcher::AddActionToQueue(Action act) {
  std::lock_guard<std::mutex> guard(queueLock_);
  SaveQueue.push_back(std::move(act));
}

bool OperatorDispatcher::IsAllSaved() const {
  std::lock_guard<std::mutex> guard(queueLock_);
  return SaveQueue.empty();
}

void OperatorDispatcher::SetTickSource(TickSource source) { InstalledTicks() = std::move(source); }

uint32_t OperatorDispatcher::Tick() {
  // The cast keeps the low 32 bits of the millisecond count, so the value wraps after about 49.7
  // days.
  if (InstalledTicks()) return InstalledTicks()();
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void OperatorDispatcher::Update() {
  uint32_t start = Tick();
  for (int attempt = 0; attempt < MAX_INVOKE_COUNT; ++attempt) {
    // Unsigned subtraction survives the wrap: a start of 4294967290 and a tick of 4 give 10 ms. At
    // exactly 25 ms another attempt still starts.
    if (static_cast<uint32_t>(Tick() - start) > static_cast<uint32_t>(MAX_INVOKE_TICK)) return;
    TryRunOne();
  }
}

void OperatorDispatcher::DeInit() {
  // Only what is queued now: an action that queues another must not keep the teardown going.
  std::size_t queued = 0;
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    queued = SaveQueue.size();
  }
  while (queued-- > 0 && TryRunOne()) {
  }
}

bool OperatorDispatcher::TryRunOne() {
  // The action is moved out and run after the lock is released, so it can itself call
  // AddActionToQueue; locking the same mutex twice on one thread would be undefined.
  Action action;
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    if (SaveQueue.empty()) return false;
    action = std::move(SaveQueue.front());
    SaveQueue.pop_front();
  }
  try {
    if (action) action();
  } catch (const std::exception& error) {
    engine::Log::Error("[OperatorDispatcher] a queued action failed: {}", error.what());
  } catch (...) {
    engine::Log::Error("[OperatorDispatcher] a queued action failed");
  }
  // True means an action was taken, even an empty or failed one, so the teardown loop goes on to
  // the next.
  return true;
}

}  // namespace qb
