#pragma once
#include "events/SeamInstall.h"
#include "screens/seams/IScreensUnicornSystem.h"

namespace qb {

class UnicornSystem;

// The five-player race as the screens ask it, answered by its model; installed while the model
// lives.
class UnicornScreens : public IScreensUnicornSystem {
 public:
  explicit UnicornScreens(UnicornSystem& model) : model_(model) {}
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

 private:
  UnicornSystem& model_;
  SeamInstall<IScreensUnicornSystem> seam_{this};
};

}  // namespace qb
