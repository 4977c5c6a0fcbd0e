#pragma once
#include "events/SeamInstall.h"
#include "play/control/ILevelEndWork.h"

namespace qb {

// What a won level feeds the live events: the daily task's progress, the challenge day won,
// the race's score, the drilling fuel and the weekly race's point, each handed to its model.
// Installed while it lives.
class LevelEndWork : public ILevelEndWork {
 public:
  bool DailyTaskIsOpen(int32_t topLevelId) override;
  TaskTarget GetCurrentTaskTarget() override;
  void AddTaskProgress(int32_t n) override;
  void FinishChallenge(int32_t levelId) override;
  void SaveChallenge() override;
  void AddRaceScore(int32_t newScore) override;
  bool DrillIsOpen() override;
  int32_t GetFuelCount() override;
  void SetFuelCount(int32_t count) override;
  double LeaderboardRemainingTime() override;
  void AddRankScore(int32_t points) override;

 private:
  SeamInstall<ILevelEndWork> seam_{this};
};

}  // namespace qb
