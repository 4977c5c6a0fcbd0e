#pragma once
#include <random>

namespace qb::PelKit {

// One general-purpose generator per thread, made when the thread first asks for it and seeded
// from the millisecond tick counter and the thread's id, so that threads started in the same
// millisecond draw different streams.
class ThreadSafeRandom {
 public:
  ThreadSafeRandom() = delete;

  static std::mt19937& ThisThreadsRandom();
};

}  // namespace qb::PelKit
