/*
 * Asks the game server for an event's season and reads the JSON that comes back. Request passes on
 * the raw text, FirstSeason picks the season object out of such a text, and ReadRewards turns a
 * reward list into item pairs. No state is kept here: the caller remembers whether a reply came
 * and passes that in. Input that does not fit is logged and dropped, not thrown.
 */
#include "events/SeasonReply.h"

#include "engine/core/Log.h"

namespace qb {

using nlohmann::json;

void SeasonReply::Request(ActivityConfig::UrlType kind, bool replied,
                          const std::function<void(const std::string&)>& apply) {
  ActivityConfig* config = ActivityConfig::GetInstance();
  if (replied || !config) return;
  config->SendRequest(kind, apply, apply);
}

std::optional<json> SeasonReply::FirstSeason(const std::string& text, std::string_view owner) {
  // The false turns exceptions off: broken text gives a discarded value, which fails the object
  // test below.
  json reply = json::parse(text, nullptr, false);
  if (!reply.is_object()) {
    engine::Log::Warning("----{}: the reply is not a JSON object", owner);
    return std::nullopt;
  }
  auto status = reply.find("status");
  // A status of "1" in quotes or 1.0 is not an integer, so it counts as -1 too.
  int64_t code = status != reply.end() && status->is_number_integer() ? status->get<int64_t>() : -1;
  auto data = reply.find("data");
  if (code != 1 || data == reply.end() || !data->is_array() || data->empty() || !data->front().is_object()) {
    engine::Log::Warning("----{}: no season (status {})", owner, code);
    return std::nullopt;
  }
  return data->front();
}

ItemPairs SeasonReply::ReadRewards(const json& array, std::string_view owner) {
  ItemPairs pairs;
  if (!array.is_array()) {
    engine::Log::Warning("----{}: a reward entry is not an array; it gives nothing", owner);
    return pairs;
  }
  auto number = [](const json& reward, const char* key, int64_t fallback) {
    // An entry that is not an object yields the fallbacks -1 and 0, which IsGrantable refuses.
    auto it = reward.is_object() ? reward.find(key) : reward.end();
    return it != reward.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
  };
  for (const json& reward : array) {
    int64_t type = number(reward, "goods_type", -1);
    int64_t count = number(reward, "goods_num", 0);
    if (IsGrantable(type, count, owner)) pairs.emplace_back(static_cast<ItemType>(type), static_cast<int32_t>(count));
  }
  return pairs;
}

bool SeasonReply::IsGrantable(int64_t type, int64_t count, std::string_view owner) {
  // Tested in 64 bits before ReadRewards casts down: a count of 4294967297 would otherwise wrap to
  // 1. GoldCardBag is the upper bound, so an item kind numbered after it is dropped until the
  // bound moves.
  if (type >= 0 && type <= static_cast<int64_t>(ItemType::GoldCardBag) && count >= 1 && count <= INT32_MAX) return true;
  engine::Log::Warning("----{}: reward ({}, {}) dropped: unknown item or count below 1", owner, type, count);
  return false;
}

}  // namespace qb
