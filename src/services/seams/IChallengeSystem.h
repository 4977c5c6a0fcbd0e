#pragma once
#include <cstdint>

#include "services/seams/Installed.h"

namespace qb {

// The daily challenge as the ad rewards and the cloud saves drive it.
class IChallengeSystem : public Installed<IChallengeSystem> {
 public:
  virtual ~IChallengeSystem() = default;
  // Takes the player record's challenge sub-record afresh.
  virtual void Load() = 0;
  // Appends a challenge level to the video-unlocked list.
  virtual void AddVideoOverId(int32_t levelId) = 0;
  // The challenge level of the shown day.
  virtual int32_t GetCurLevelId() const = 0;
  // Copies the challenge state into the player record and saves it.
  virtual void SaveData() = 0;
};

}  // namespace qb
