#pragma once

namespace qb {

// Where the map's level buttons, the play button and the start-up queue send the player for a
// normal level: the level-start window for it, or, when that window cannot be opened, the level
// straight away in the play scene behind the cloud curtain.
struct LevelEntry {
  static void Open(int levelId);
  // The level-start window for a level; false when the game cannot open it.
  static bool OpenStandby(int levelId);
};

}  // namespace qb
