#pragma once
#include "events/ModelSeam.h"
#include "screens/seams/IScreensUnicornSystem.h"

namespace qb {

class UnicornSystem;

// The five-player race as the screens ask it, answered by its model; installed while the model
// lives.
class UnicornScreens : public ModelSeam<IScreensUnicornSystem, UnicornSystem> {
 public:
  using ModelSeam::ModelSeam;
  bool IsUnicornOpen() override;
  bool IsPullSucces() const override;
  void InitConfigData(bool isRefresh) override;
  int32_t GetUniOpenTimes() const override;
  int32_t GetPlayTimes() const override;
  bool UnicornProgressFormShow(bool isUnlockNew) override;
  int32_t GetFastIncre() const override;
  int32_t GetUnlockLevel() const override;
  int32_t GetGoalLevel() const override;
  int64_t GetUnicornTimeLong() override;
  std::vector<Racer> GetUniMemberVec(bool sort, bool save) override;
};

}  // namespace qb
