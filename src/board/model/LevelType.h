#pragma once
#include <cstdint>

namespace qb {

// The kinds of level, one pack each (eNone has none).
enum class LevelType : int32_t { eNone = 0, eNormal = 1, eNormalA = 2, eHard = 3, eChallenge = 4, eEvent = 5, eQuick = 6 };

}  // namespace qb
