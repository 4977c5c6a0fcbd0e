#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/seams/Installed.h"

namespace qb {

// The five-player race as the home page and the level windows see it. Installed by the live
// events.
class IScreensUnicornSystem : public Installed<IScreensUnicornSystem> {
 public:
  // What a screen shows of one racer.
  struct Racer {
    std::string name;  // "You" for the player
    int32_t score = 0;
    int32_t ranking = 0;  // 1-based place as last assigned
  };

  virtual ~IScreensUnicornSystem() = default;
  virtual bool IsUnicornOpen() = 0;
  // A reply to the season request has arrived in this run (valid or not).
  virtual bool IsPullSucces() const = 0;
  virtual void InitConfigData(bool isRefresh) = 0;
  virtual int32_t GetUniOpenTimes() const = 0;
  virtual int32_t GetPlayTimes() const = 0;
  // The race's progress window is due after a level (isUnlockNew: the top level advanced).
  virtual bool UnicornProgressFormShow(bool isUnlockNew) = 0;
  // 1 after the player's score rose, until the side icon has shown it.
  virtual int32_t GetFastIncre() const = 0;
  virtual int32_t GetUnlockLevel() const = 0;
  virtual int32_t GetGoalLevel() const = 0;
  // Seconds left in the race.
  virtual int64_t GetUnicornTimeLong() = 0;
  // The five racers; sort orders them by score (ties keep their order), save also renumbers
  // their rankings and saves.
  virtual std::vector<Racer> GetUniMemberVec(bool sort, bool save) = 0;
};

}  // namespace qb
