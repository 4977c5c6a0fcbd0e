/*
 * Hands each calling thread its own lazily built generator, so draws need no lock.
 */
#include "foundation/pelkit/ThreadSafeRandom.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace qb::PelKit {

namespace {
// Milliseconds times 31 plus the thread's id, wrapping in 32 bits.
uint32_t ThreadSeed() {
  auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
                   .count();
  auto threadId = static_cast<uint32_t>(std::hash<std::thread::id>()(std::this_thread::get_id()));
  // Unsigned arithmetic makes the overflow a defined wrap.
  return static_cast<uint32_t>(ticks) * 31u + threadId;
}
}  // namespace

std::mt19937& ThreadSafeRandom::ThisThreadsRandom() {
  thread_local std::unique_ptr<std::mt19937> local;
  if (!local) local = std::make_unique<std::mt19937>(ThreadSeed());
  // The reference belongs to the calling thread and ends with it; don't pass it to another thread.
  return *local;
}

}  // namespace qb::PelKit
