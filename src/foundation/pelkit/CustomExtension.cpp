#include "foundation/pelkit/CustomExtension.h"

#include <limits>

namespace qb::PelKit {

int32_t CustomExtension::GetRandomInt() {
  // The counter stops at its maximum instead of overflowing.
  if (_flag < std::numeric_limits<int32_t>::max()) ++_flag;
  return NextBelow(_flag);
}

int32_t CustomExtension::NextBelow(int32_t n) {
  return std::uniform_int_distribution<int32_t>(0, n - 1)(ThreadSafeRandom::ThisThreadsRandom());
}

}  // namespace qb::PelKit
