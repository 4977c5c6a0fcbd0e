#pragma once
#include "events/ModelSeam.h"
#include "screens/seams/IScreensDailyTaskSystem.h"

namespace qb {

class DailyTaskSystem;

// The daily tasks as the home page asks them, answered by their model; installed while the
// model lives.
class DailyTaskScreens : public ModelSeam<IScreensDailyTaskSystem, DailyTaskSystem> {
 public:
  using ModelSeam::ModelSeam;
  bool IsOpen(int32_t topLevel) const override;
  void CheckDailyTaskRefresh(int32_t topLevel, bool isRewardAdRefresh) override;
  int32_t GetUnlockPro() const override;
  bool GetHasShowGuideToday() const override;
};

}  // namespace qb
