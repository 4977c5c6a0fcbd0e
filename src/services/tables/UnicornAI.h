#pragma once
#include <cstdint>
#include <vector>

namespace qb {

// A race bot profile; the race interprets the numbers.
struct UnicornAI {
  std::vector<int32_t> weights;  // chance of being drawn, one weight per race stage
  int32_t dailyPR = 0;           // percent chance per tick of gaining levels
  int32_t min = 0;               // levels gained by a successful tick, inclusive
  int32_t max = 0;
  int32_t updatetime = 0;  // minutes per tick
  int32_t aiLevel = 0;     // the profile's index in its table

  bool operator==(const UnicornAI&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("weights", self.weights);
    visit("dailyPR", self.dailyPR);
    visit("min", self.min);
    visit("max", self.max);
    visit("updatetime", self.updatetime);
    visit("aiLevel", self.aiLevel);
  }
};

}  // namespace qb
