/*
 * Keeps one process-wide generator, made on first use; seeding overwrites its whole state and each
 * non-empty range takes one draw.
 */
#include "engine/core/SharedRandom.h"

#include "engine/core/XorShift128.h"

namespace engine {

namespace {
XorShift128& State() {
  static XorShift128 state;
  return state;
}
}  // namespace

void SharedRandom::InitState(int32_t seed) { State().Seed(static_cast<uint32_t>(seed)); }

int SharedRandom::Range(int min, int max) {
  return RangeOf([] { return State().Next(); }, min, max);
}

}  // namespace engine
