#pragma once
#include <cstdint>

namespace qb {

// Whether a level won in this run is the run's first (the race reads it to pick its pop-up).
enum class FirstPassType : int32_t { eDefault = 0, eFirstTime = 1, eMoreTimes = 2 };

}  // namespace qb
