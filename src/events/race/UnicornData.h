#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/ItemPairs.h"

namespace qb {

// One season of the five-player race as the game server announces it (the first entry of the
// reply's "data").
struct UnicornDataInfo {
  int32_t id = 0;
  int32_t start_level = -1;     // the top level from which the race is open
  int32_t popup_interval = -1;  // the race window pops up every this many levels
  int32_t complete_level = -1;  // levels a racer must pass to finish
  int64_t ttl = 0;              // seconds left in the season when the reply arrives
  // Entry k is the reward of final place k + 1.
  std::vector<ItemPairs> rewards;
};

// Reads the race's season reply: {"status": 1, "msg", "data": [UnicornDataInfo...]}.
class UnicornData {
 public:
  // The season, or none when the reply holds no season (see SeasonReply), a member has the
  // wrong kind, or the goal is not positive (each logged). Reward pairs of an unknown item kind
  // or a count below 1 are dropped and logged; the rest of the season stands.
  static std::optional<UnicornDataInfo> Read(const std::string& text);
};

}  // namespace qb
