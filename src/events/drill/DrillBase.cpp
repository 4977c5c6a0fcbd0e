/*
 * Maps a cell code to its ore tier by the cover alone: eGold2 and eGold5 both give 1.
 */
#include "events/drill/DrillBase.h"

namespace qb {

int DrillBase::OreTier(int32_t code) {
  // Two ore bits together match no case and give -1.
  switch (static_cast<BrickCoverType>(GetBrickCoverType(code) & ~ChestCode)) {
    case BrickCoverType::eGold1:
    case BrickCoverType::eGold4:
      return 0;
    case BrickCoverType::eGold2:
    case BrickCoverType::eGold5:
      return 1;
    case BrickCoverType::eGold3:
    case BrickCoverType::eGold6:
      return 2;
    default:
      return -1;
  }
}

}  // namespace qb
