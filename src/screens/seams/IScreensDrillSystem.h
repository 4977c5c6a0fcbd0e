#pragma once
#include <cstdint>

#include "services/seams/Installed.h"

namespace qb {

// The drilling event as the home page, the level windows and the developer panel see it: open
// or not, its season request, the fuel and the two one-time announcements. Installed by the
// live events.
class IScreensDrillSystem : public Installed<IScreensDrillSystem> {
 public:
  virtual ~IScreensDrillSystem() = default;
  virtual bool IsOpen() = 0;
  // A reply to the season request has arrived in this run (valid or not).
  virtual bool IsPullSucces() const = 0;
  // Asks for the season again; refresh re-sends the side-icon refresh when it arrives.
  virtual void InitConfigData(bool isRefresh) = 0;
  // Seconds left in the season (an ended season is reset here).
  virtual int64_t GetCountDown() = 0;
  virtual int32_t GetFuelCount() const = 0;
  // Stores min(count, the maximum), saves, and refreshes the drill icon.
  virtual void SetFuelCount(int32_t count) = 0;
  virtual int32_t MaxFuelCount() const = 0;
  // Fuel gained by the last increase that the home page has not shown yet.
  virtual int32_t GetIncreFuelCount() const = 0;
  virtual bool IsFristOpen() const = 0;
  virtual void SetFristOpen(bool value) = 0;
  virtual bool IsFristFullFuel() const = 0;
  virtual void SetFristFullFuel(bool value) = 0;
};

}  // namespace qb
