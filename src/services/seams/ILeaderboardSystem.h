#pragma once
#include <string>

#include "services/seams/Installed.h"

namespace qb {

// The leaderboard as the level statistics and the won levels see it.
class ILeaderboardSystem : public Installed<ILeaderboardSystem> {
 public:
  virtual ~ILeaderboardSystem() = default;
  // The player's country code as the rankings fetched it.
  virtual std::string GetCountryCode() const = 0;
  // Seconds left in the weekly race's week; 0 without a group.
  virtual int GetRemainingTime() const = 0;
  // Adds points to the player's weekly score (one per won level while the week runs).
  virtual void AddRankScore(int points) = 0;
};

}  // namespace qb
