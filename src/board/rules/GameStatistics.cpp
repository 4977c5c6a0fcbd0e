/*
 * Sums the wall bounces on each call; with no shots it gives 0.
 */
#include "board/rules/GameStatistics.h"

#include <numeric>

namespace qb {

int32_t GameStatistics::AccumulateBounces() const { return std::accumulate(bounces.begin(), bounces.end(), 0); }

}  // namespace qb
