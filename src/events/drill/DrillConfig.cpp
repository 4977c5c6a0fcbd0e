#include "events/drill/DrillConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace qb {

namespace {
using nlohmann::json;

ItemPairs ReadRewardArray(const json& array) {
  ItemPairs pairs;
  if (!array.is_array()) {
    engine::Log::Warning("----DrillConfig: a reward entry is not an array; it gives nothing");
    return pairs;
  }
  for (const json& reward : array) {
    int32_t type = reward.value("goods_type", -1);
    int32_t count = reward.value("goods_num", 0);
    if (type < 0 || type > static_cast<int32_t>(ItemType::GoldCardBag) || count < 1) {
      engine::Log::Warning("----DrillConfig: reward ({}, {}) dropped: unknown item or count below 1", type, count);
      continue;
    }
    pairs.emplace_back(static_cast<ItemType>(type), count);
  }
  return pairs;
}

DrillConfigInfo ReadInfo(const json& data) {
  DrillConfigInfo info;
  info.id = data.value("id", 0);
  info.start_level = data.value("start_level", 0);
  info.init_floor_num = data.value("init_floor_num", 0);
  info.floor_num_change_interval = data.value("floor_num_change_interval", 0);
  info.floor_num_change = data.value("floor_num_change", 0);
  info.final_floor_num = data.value("final_floor_num", 0);
  info.ttl = data.value("ttl", int64_t{0});
  if (auto rewards = data.find("rewards"); rewards != data.end() && rewards->is_array())
    for (const json& array : *rewards) info.rewards.push_back(ReadRewardArray(array));
  return info;
}
}  // namespace

std::optional<DrillConfigInfo> DrillConfig::Read(const std::string& text) {
  json reply = json::parse(text, nullptr, false);
  if (!reply.is_object()) {
    engine::Log::Warning("----DrillConfig: the reply is not a JSON object");
    return std::nullopt;
  }
  try {
    int32_t status = reply.value("status", -1);
    auto data = reply.find("data");
    if (status != 1 || data == reply.end() || !data->is_array() || data->empty() || !data->front().is_object()) {
      engine::Log::Warning("----DrillConfig: no season (status {})", status);
      return std::nullopt;
    }
    DrillConfigInfo info = ReadInfo(data->front());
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
