#pragma once
#include <cstdint>

#include "services/seams/Installed.h"

namespace qb {

// The daily tasks as the home page sees them. Installed by the live events.
class IScreensDailyTaskSystem : public Installed<IScreensDailyTaskSystem> {
 public:
  virtual ~IScreensDailyTaskSystem() = default;
  // Open above a top level.
  virtual bool IsOpen(int32_t topLevel) const = 0;
  // Starts a new day's tasks when the day has changed.
  virtual void CheckDailyTaskRefresh(int32_t topLevel, bool isRewardAdRefresh) = 0;
  // The unlock progress shown on the board while it opens.
  virtual int32_t GetUnlockPro() const = 0;
  virtual bool GetHasShowGuideToday() const = 0;
};

}  // namespace qb
