/*
 * Turns the server's season reply into a DrillConfigInfo. FirstSeason picks the entry out of the
 * text, ReadInfo copies its members, and Read rejects a season with unusable chest spacing.
 */
#include "events/drill/DrillConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "events/SeasonReply.h"

namespace qb {

namespace {
using nlohmann::json;

DrillConfigInfo ReadInfo(const json& data) {
  DrillConfigInfo info;
  // A missing member takes the default, while one of the wrong kind throws, which Read catches.
  info.id = data.value("id", 0);
  info.start_level = data.value("start_level", 0);
  info.init_floor_num = data.value("init_floor_num", 0);
  info.floor_num_change_interval = data.value("floor_num_change_interval", 0);
  info.floor_num_change = data.value("floor_num_change", 0);
  info.final_floor_num = data.value("final_floor_num", 0);
  info.ttl = data.value("ttl", int64_t{0});
  // Absent rewards leave the list empty and the season still stands.
  if (auto rewards = data.find("rewards"); rewards != data.end() && rewards->is_array())
    for (const json& array : *rewards) info.rewards.push_back(SeasonReply::ReadRewards(array, "DrillConfig"));
  return info;
}
}  // namespace

std::optional<DrillConfigInfo> DrillConfig::Read(const std::string& text) {
  std::optional<json> season = SeasonReply::FirstSeason(text, "DrillConfig");
  if (!season) return std::nullopt;
  try {
    DrillConfigInfo info = ReadInfo(*season);
    // Missing spacing numbers were read as 0, so they are refused here too.
    if (info.init_floor_num < 1 || info.floor_num_change_interval < 1 || info.floor_num_change < 1 ||
        info.final_floor_num < 1) {
      engine::Log::Warning("----DrillConfig: the chest spacing numbers must be positive");
      return std::nullopt;
    }
    return info;
  } catch (const json::exception& error) {
    engine::Log::Warning("----DrillConfig: unreadable season: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace qb
