#pragma once
#include <cstdint>

namespace qb {

class BoardContext;

// The developer auto-play: while GamePlayConfig::attack.enable is set, the waiting turn state,
// the play layer at a level's start and the developer panel call Attack, which lets the shot
// target search pick a ball and an aim angle and fires it through the play layer's touch
// handlers by angle, as if the player had aimed and released. A level so plays itself.
class AutoAttackLogic {
 public:
  static constexpr int32_t kNotReady = -1;
  static constexpr int32_t kNoAngle = 0;
  static constexpr int32_t kFired = 1;

  AutoAttackLogic() = delete;

  // kNotReady when the layer is not waiting for a shot or the launcher is empty; kNoAngle when
  // nothing is worth shooting (the callers then ask for a replay); kFired otherwise. A chosen
  // second ball is swapped in, a chosen free booster taken, before the touch.
  static int32_t Attack(BoardContext& board);
};

}  // namespace qb
