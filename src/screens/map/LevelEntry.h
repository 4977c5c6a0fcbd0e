#pragma once

namespace qb {

// Where the map's level buttons, the play button and the start-up queue send the player for a
// normal level. The level-start window is not built yet: the level opens in the play scene at
// once, behind the cloud curtain.
struct LevelEntry {
  static void Open(int levelId);
};

}  // namespace qb
