#pragma once
#include <string>

#include "services/seams/Installed.h"

namespace qb {

// The monthly leaderboard as the level statistics see it.
class ILeaderboardSystem : public Installed<ILeaderboardSystem> {
 public:
  virtual ~ILeaderboardSystem() = default;
  // The player's country code as the rankings fetched it.
  virtual std::string GetCountryCode() const = 0;
};

}  // namespace qb
