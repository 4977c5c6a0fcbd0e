#pragma once
#include "events/ModelSeam.h"
#include "screens/seams/IScreensDrillSystem.h"

namespace qb {

class DrillSystem;

// The drilling event as the screens ask it, answered by its model; installed while the model
// lives.
class DrillScreens : public ModelSeam<IScreensDrillSystem, DrillSystem> {
 public:
  using ModelSeam::ModelSeam;
  bool IsOpen() override;
  bool IsPullSucces() const override;
  void InitConfigData(bool isRefresh) override;
  int64_t GetCountDown() override;
  int32_t GetFuelCount() const override;
  void SetFuelCount(int32_t count) override;
  int32_t MaxFuelCount() const override;
  int32_t GetIncreFuelCount() const override;
  bool IsFristOpen() const override;
  void SetFristOpen(bool value) override;
  bool IsFristFullFuel() const override;
  void SetFristFullFuel(bool value) override;
};

}  // namespace qb
