#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "foundation/pelkit/ThreadSafeRandom.h"

namespace qb::PelKit {

// Display and random extensions on scene objects: random integers and shuffles drawn from the
// calling thread's generator.
class CustomExtension {
 public:
  CustomExtension() = delete;

  // An integer in [0, number of calls so far): the first call gives 0, the second 0 or 1.
  static int32_t GetRandomInt();
  // Fisher-Yates from the end, drawing from the thread's generator; a list of fewer than two
  // elements takes no draw.
  template <class T>
  static void RandomShuffle(std::vector<T>& list) {
    auto n = static_cast<int32_t>(list.size());
    while (n > 1) {
      int32_t k = NextBelow(n);
      --n;
      std::swap(list[k], list[n]);
    }
  }

 private:
  // The thread generator's next integer in [0, n), n > 0.
  static int32_t NextBelow(int32_t n);

  static inline int32_t _flag = 0;
};

}  // namespace qb::PelKit
