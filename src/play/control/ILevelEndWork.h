#pragma once
#include <cstdint>

#include "services/seams/Installed.h"

namespace qb {

// The targets of the daily tasks, in their table's order (the daily tasks' own names for them).
struct DailyTaskTarget {
  enum Value : int32_t {
    eDefault = -1,
    eClearBubble = 0,
    eDeflecteWall = 1,
    eClearRedBubble = 2,
    eClearBlueBubble = 3,
    eCollectStar = 4,
    ePassLevel = 5,
    eDropBubble = 6,
  };
};
using TaskTarget = DailyTaskTarget::Value;

// What a won level feeds above the play scene: the live events (daily tasks, the daily
// challenge, the race, the drilling event, the leaderboard); the windows are ILevelEndWindows'.
// The layers above install it; without it the controller skips these steps.
class ILevelEndWork : public Installed<ILevelEndWork> {
 public:
  virtual ~ILevelEndWork() = default;

  virtual bool DailyTaskIsOpen(int32_t topLevelId) = 0;
  virtual TaskTarget GetCurrentTaskTarget() = 0;
  virtual void AddTaskProgress(int32_t n) = 0;
  // The challenge level was won: recorded as finished and as a win.
  virtual void FinishChallenge(int32_t levelId) = 0;
  virtual void SaveChallenge() = 0;
  virtual void AddRaceScore(int32_t newScore) = 0;
  virtual bool DrillIsOpen() = 0;
  virtual int32_t GetFuelCount() = 0;
  virtual void SetFuelCount(int32_t count) = 0;
  // Seconds left of the leaderboard's period.
  virtual double LeaderboardRemainingTime() = 0;
  virtual void AddRankScore(int32_t points) = 0;
};

}  // namespace qb
