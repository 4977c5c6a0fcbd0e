#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/ItemPairs.h"

namespace qb {

// One season of the drilling event as the game server announces it (the first entry of the
// reply's "data").
struct DrillConfigInfo {
  int32_t id = 0;
  int32_t start_level = 0;
  int32_t init_floor_num = 0;
  int32_t floor_num_change_interval = 0;
  int32_t floor_num_change = 0;
  int32_t final_floor_num = 0;
  int64_t ttl = 0;
  // Entry k is the reward for completing collection group k + 1.
  std::vector<ItemPairs> rewards;
};

// Reads the season reply: {"status": 1, "msg", "data": [DrillConfigInfo...]}.
class DrillConfig {
 public:
  // The season, or none when the text is not JSON, "status" is not 1 (missing counts as -1),
  // "data" is missing or empty, a member has the wrong kind, or a chest spacing number is not
  // positive (each logged). Reward pairs of an unknown item kind or a count below 1 are
  // dropped and logged; the rest of the season stands.
  static std::optional<DrillConfigInfo> Read(const std::string& text);
};

}  // namespace qb
