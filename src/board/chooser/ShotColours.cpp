/*
 * Draws the colour of a launcher ball, uniformly or weighted by the counts that earlier balanced
 * picks left behind.
 */
#include "board/chooser/ShotColours.h"

#include "foundation/RandomCustom.h"

namespace qb {

ShotColours::ShotColours(RandomCustom& rand) : rand_(rand) {
  for (BallType colour : {BallType::eDarkBlue, BallType::ePurple, BallType::eLightBlue, BallType::eYellw, BallType::eGreen, BallType::eRed})
    shootBall_[colour] = 0;
}

BallType ShotColours::Pick(const std::vector<BallType>& colors, bool balanced) {
  if (colors.empty()) return BallType::eDarkBlue;
  size_t index = static_cast<size_t>(rand_.Random()) % colors.size();
  if (!balanced) return colors[index];
  int64_t total = 0;
  for (BallType colour : colors) total += shootBall_[colour];
  std::vector<int64_t> weights;
  int64_t sum = 0;
  // Counts of 3 and 1 give a total of 4 and running weights 1 and 4, so r = 0 takes the first
  // colour and 1 to 3 the second.
  for (BallType colour : colors) weights.push_back(sum += total - shootBall_[colour]);
  if (sum > 0) {
    int64_t r = rand_.Random() % sum;
    for (size_t i = 0; i < weights.size(); ++i) {
      if (r < weights[i]) {
        index = i;
        break;
      }
    }
  }
  ++shootBall_[colors[index]];
  return colors[index];
}

}  // namespace qb
