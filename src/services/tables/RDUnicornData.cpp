/*
 * Hands out bot profiles as copies, by index or by a draw weighted for a race stage, which sums
 * the stage's weights and then walks the table until the running sum passes the drawn number.
 */
#include "services/tables/RDUnicornData.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace qb {

namespace {
int WeightAt(const UnicornAI& profile, int stage) {
  return stage >= 0 && stage < static_cast<int>(profile.weights.size()) ? profile.weights[static_cast<size_t>(stage)]
                                                                        : 0;
}
}  // namespace

UnicornAI RDUnicornData::getTeamAIByIndex(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(_teamAIVec.size())) return {};
  return _teamAIVec[static_cast<size_t>(idx)];
}

UnicornAI RDUnicornData::getTeamAIByWeight(int stage) const {
  if (_teamAIVec.empty()) return {};
  int total = 0;
  for (const UnicornAI& profile : _teamAIVec) total += WeightAt(profile, stage);
  int count = static_cast<int>(_teamAIVec.size());
  // Both draws are taken before the walk, in this order.
  int r = engine::Random::Range(1, total);
  int fallback = engine::Random::Range(1, count);
  int sum = 0;
  // With weights 3 and 2 the total is 5 and r is 1 to 4: 1 and 2 pick the first profile, 3 and 4
  // the second.
  for (const UnicornAI& profile : _teamAIVec) {
    sum += WeightAt(profile, stage);
    if (r < sum) return profile;
  }
  // The cap matters for a table of one profile, where index 1 would lie outside.
  return _teamAIVec[static_cast<size_t>(std::min(fallback, count - 1))];
}

}  // namespace qb
