/*
 * Stores and logs a cover's branch; after 0 has marked it died, a later positive branch does not
 * revive it.
 */
#include "board/fakes/FakeCover.h"

#include <fmt/format.h>

namespace qb::testing {

void FakeCover::SetBranch(int32_t value) {
  branch = value;
  calls.push_back(fmt::format("SetBranch {}", value));
  if (value == 0) died = true;
}

}  // namespace qb::testing
