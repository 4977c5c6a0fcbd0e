#pragma once
#include <cstdint>
#include <vector>

#include "screens/seams/IScreensUnicornSystem.h"
#include "services/seams/Installed.h"

namespace qb {

// The live events as the level-start window shows them: the drilling event's fuel board and
// the five-player race's standings, and the drilling window its full board opens. The live
// events install it; without one the window shows neither board.
class IStandbyEvents : public Installed<IStandbyEvents> {
 public:
  // One racer as the standings show it: the race's own view of a racer.
  using Racer = IScreensUnicornSystem::Racer;
  virtual ~IStandbyEvents() = default;

  virtual bool IsDrillOpen() = 0;
  virtual int32_t GetFuelCount() const = 0;
  virtual int32_t MaxFuelCount() const = 0;
  // Seconds left in the drilling season.
  virtual int64_t GetDrillCountDown() = 0;
  virtual void OpenDrillWindow() = 0;

  virtual bool IsUnicornOpen() = 0;
  // Seconds left in the race.
  virtual int64_t GetUnicornTimeLong() = 0;
  // The racers; sort orders them by score, save also renumbers their rankings and saves.
  virtual std::vector<Racer> GetUniMemberVec(bool sort, bool save) = 0;
  // The levels to win for the race.
  virtual int32_t GoalLevel() const = 0;
};

}  // namespace qb
