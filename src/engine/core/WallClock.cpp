/*
 * Gives the steady clock's time unless a test source is set; the source sits in a function-local
 * static, empty at first.
 */
#include "engine/core/WallClock.h"

namespace engine {
namespace {
WallClock::Source& CurrentSource() {
  static WallClock::Source source;
  return source;
}
}  // namespace

std::chrono::steady_clock::time_point WallClock::Now() {
  const Source& source = CurrentSource();
  return source ? source() : std::chrono::steady_clock::now();
}

void WallClock::SetSourceForTests(Source source) { CurrentSource() = std::move(source); }

}  // namespace engine
