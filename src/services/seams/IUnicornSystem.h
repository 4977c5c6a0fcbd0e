#pragma once
#include <cstdint>

#include "services/seams/Installed.h"

namespace qb {

// The five-player race as a cloud copy resets or re-anchors it and a won level feeds it.
class IUnicornSystem : public Installed<IUnicornSystem> {
 public:
  virtual ~IUnicornSystem() = default;
  // The player's progress after a win that raised the top level to unlockLv.
  virtual void AddScore(int32_t unlockLv) = 0;
  // The top level at which the race opens, and the levels to win for a race.
  virtual int32_t UnlockLevel() const = 0;
  virtual int32_t GoalLevel() const = 0;
  virtual void ResetData() = 0;
  // These store into the race's working record; none saves.
  virtual void SetUniStartLevel(int32_t lv) = 0;
  virtual void SetTargetLevel(int32_t lv) = 0;
  virtual void SetUniOpenTime(int32_t times) = 0;
  virtual void SetPlayTimes(int32_t times) = 0;
  virtual void SetSelfScore(int32_t score) = 0;
  // Writes the working record into the player record, and saves that when isSave.
  virtual void SaveData(bool isSave) = 0;
};

}  // namespace qb
