#include "screens/map/StarBag.h"

#include "engine/core/Random.h"

namespace qb {

void StarBag::Refill() {
  starNums_.clear();
  for (int32_t n = 1; n <= kStarCount; ++n) starNums_.push_back(n);
}

std::vector<int32_t> StarBag::DrawThree() {
  std::vector<int32_t> drawn;
  while (drawn.size() < 3) {
    size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(starNums_.size())));
    int32_t n = starNums_[i];
    // A full bag still holds the number that emptied the last one: never twice in a row.
    if (n == lastStarNum_) continue;
    lastStarNum_ = 0;
    drawn.push_back(n);
    starNums_.erase(starNums_.begin() + static_cast<std::ptrdiff_t>(i));
    if (starNums_.empty()) {
      lastStarNum_ = n;
      Refill();
    }
  }
  return drawn;
}

}  // namespace qb
