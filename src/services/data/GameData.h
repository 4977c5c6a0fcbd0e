#pragma once
#include <cstdint>
#include <map>
#include <vector>

namespace qb {

// Per-run values shared by the screens and the play scene; nothing of it is saved.
class GameData {
 public:
  GameData() = delete;

  // The level id the play scene opens.
  static inline int32_t currentLevelId = 1;
  // A won level unlocked a new top level; the main menu shows the unlock and clears it.
  static inline bool isUnlockNewLevel = false;
  // Set by the loading scene; a play scene opened without it runs a reduced start-up.
  static inline bool isStartupByCoverScene = false;
  // The level being played is a daily-challenge level.
  static inline bool isChallengeStage = false;
  // The new-version pop-up was shown in this run.
  static inline bool hasShowUpdateThisTime = false;
  // Times the main menu was entered in this run.
  static inline int32_t enterMapTimes = 0;
  // The global volume factor (music and effect volumes are the player's times this); 0 until
  // the loading scene sets it, so volumes applied before then are silent.
  static inline float Volume = 0;
  // Star animations already played on the level map in this run.
  static inline std::map<int32_t, std::vector<int32_t>> oldStarAni;
  // A copy of the player record's first-fail flag.
  static inline bool isFirstFail = false;

  // For tests: every value back to its start.
  static void ResetForTests();
};

}  // namespace qb
