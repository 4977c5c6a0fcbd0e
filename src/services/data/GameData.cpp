/*
 * Puts the shared run values back to their starting values, which must match the initialisers in
 * the class.
 */
#include "services/data/GameData.h"

namespace qb {

void GameData::ResetForTests() {
  currentLevelId = 1;
  isUnlockNewLevel = false;
  isStartupByCoverScene = false;
  isChallengeStage = false;
  hasShowUpdateThisTime = false;
  enterMapTimes = 0;
  Volume = 0;
  oldStarAni.clear();
  isFirstFail = false;
}

}  // namespace qb
