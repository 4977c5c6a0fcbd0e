/*
 * Turns a season reply into a UnicornDataInfo, or into nothing when there is no season, a field
 * has the wrong type or the goal is below 1. SeasonReply picks the season and reads the reward
 * lists, ReadInfo maps the fields, and Read checks the result.
 */
#include "events/race/UnicornData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "events/SeasonReply.h"

namespace qb {

namespace {
using nlohmann::json;
constexpr const char* kOwner = "UnicornData";

UnicornDataInfo ReadInfo(const json& data) {
  UnicornDataInfo info;
  info.id = data.value("id", 0);
  // Absent fields get these defaults, so a season without complete_level arrives as -1 and is
  // refused by Read.
  info.start_level = data.value("start_level", -1);
  info.popup_interval = data.value("popup_interval", -1);
  info.complete_level = data.value("complete_level", -1);
  // The default's type sets the type read, so a plain 0 would narrow the value to int.
  info.ttl = data.value("ttl", int64_t{0});
  if (auto rewards = data.find("rewards"); rewards != data.end() && rewards->is_array())
    for (const json& array : *rewards) info.rewards.push_back(SeasonReply::ReadRewards(array, kOwner));
  return info;
}
}  // namespace

std::optional<UnicornDataInfo> UnicornData::Read(const std::string& text) {
  std::optional<json> season = SeasonReply::FirstSeason(text, kOwner);
  if (!season) return std::nullopt;
  // A field of the wrong type, such as text for "id", makes the JSON library throw; the season is
  // then dropped as a whole.
  try {
    UnicornDataInfo info = ReadInfo(*season);
    // A race without levels to pass can be neither run nor shown as progress.
    if (info.complete_level < 1) {
      engine::Log::Warning("----{}: the goal must be positive (complete_level {})", kOwner, info.complete_level);
      return std::nullopt;
    }
    return info;
  } catch (const json::exception& error) {
    engine::Log::Warning("----{}: unreadable season: {}", kOwner, error.what());
    return std::nullopt;
  }
}

}  // namespace qb
