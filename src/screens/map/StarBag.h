#pragma once
#include <cstdint>
#include <vector>

namespace qb {

// The star cells' animation numbers, 1 to 12, drawn from a bag without putting back: no number
// repeats within a bag, and the first after a refill is never the last before it, so two
// neighbouring cells never twinkle alike.
class StarBag {
 public:
  static constexpr int32_t kStarCount = 12;

  StarBag() { Refill(); }
  // Three numbers for one cell, by the engine's cosmetic random source.
  std::vector<int32_t> DrawThree();
  // What is left in the bag, and the number drawn just before the last refill (0 after a draw).
  const std::vector<int32_t>& starNums() const { return starNums_; }
  int32_t lastStarNum() const { return lastStarNum_; }

 private:
  void Refill();

  std::vector<int32_t> starNums_;
  int32_t lastStarNum_ = 0;
};

}  // namespace qb
