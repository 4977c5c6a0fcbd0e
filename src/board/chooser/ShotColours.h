#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "board/model/BallType.h"

namespace qb {

class RandomCustom;

// The colour of a new launcher ball, drawn from the level's own stream out of the colours the
// turn offers: uniformly, or by the balancing pick, which gives a colour produced less often
// than the others a larger share.
class ShotColours {
 public:
  explicit ShotColours(RandomCustom& rand);

  // eDarkBlue for no colours (no draw). Uniform: one draw modulo the list's length. Balanced:
  // with n_i the colour's count so far and total their sum, the cumulative weights are
  // w_i = sum over j <= i of (total - n_j); a first draw modulo the length gives the index, and
  // while the weights sum above 0 a second draw r moves it to the first i with r mod sum < w_i.
  // The balanced pick counts the colour it gives.
  BallType Pick(const std::vector<BallType>& colors, bool balanced);
  // Shot balls given per colour by the balancing pick; the six colours start at 0.
  const std::map<BallType, int32_t>& Produced() const { return shootBall_; }

 private:
  RandomCustom& rand_;
  std::map<BallType, int32_t> shootBall_;
};

}  // namespace qb
