#pragma once
#include "events/SeamInstall.h"
#include "screens/levelstart/IStandbyEvents.h"

namespace qb {

// The drilling event's and the race's boards of the level-start window, answered by the same
// seams through which every other screen asks those two events; installed while it lives.
class StandbyEvents : public IStandbyEvents {
 public:
  // The drilling window that the full fuel board opens.
  static constexpr const char* kDrillWindow = "UIFormDrill";

  bool IsDrillOpen() override;
  int32_t GetFuelCount() const override;
  int32_t MaxFuelCount() const override;
  int64_t GetDrillCountDown() override;
  // Opened by its name as a pop-up; nothing when the game has no such window.
  void OpenDrillWindow() override;

  bool IsUnicornOpen() override;
  int64_t GetUnicornTimeLong() override;
  std::vector<Racer> GetUniMemberVec(bool sort, bool save) override;
  int32_t GoalLevel() const override;

 private:
  SeamInstall<IStandbyEvents> seam_{this};
};

}  // namespace qb
