#pragma once
#include <cstdint>

namespace qb {

// Progress of a board action record's view step. kRunning1 to kRunning9 and kWaiting are the
// sub-steps that multi-stage view steps use.
enum class GameActionStatus : int32_t {
  kNone = 0,
  kStart = 1,
  kRunning = 2,
  kRunning1 = 3,
  kRunning2 = 4,
  kRunning3 = 5,
  kRunning4 = 6,
  kRunning5 = 7,
  kRunning6 = 8,
  kRunning7 = 9,
  kRunning8 = 10,
  kRunning9 = 11,
  kWaiting = 12,
  kFinish = 13,
};

}  // namespace qb
