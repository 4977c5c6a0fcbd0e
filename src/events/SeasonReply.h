#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "events/ItemPairs.h"
#include "services/net/ActivityConfig.h"

namespace qb {

// The live events' season replies from the game server: {"status": 1, "msg", "data": [season,
// ...]}, of which only the first season counts. Log lines name the event that reads them.
class SeasonReply {
 public:
  // Asks the game server for an event's season unless a reply came in this run (replied): a
  // lost request may be asked again, while every reply, readable or not, goes to apply and
  // settles the question for the run.
  static void Request(ActivityConfig::UrlType kind, bool replied, const std::function<void(const std::string&)>& apply);
  // The first season, or none (logged) when the text is not a JSON object, "status" is not 1
  // (missing counts as -1), or "data" is missing, empty or does not begin with an object.
  static std::optional<nlohmann::json> FirstSeason(const std::string& text, std::string_view owner);
  // One reward list of (goods_type, goods_num) pairs in reply order. A pair of an item kind the
  // game does not know or a count below 1 is dropped and logged; anything but an array gives
  // nothing.
  static ItemPairs ReadRewards(const nlohmann::json& array, std::string_view owner);
  // A pair the game can grant: an item kind it knows and a count of at least 1; others are
  // logged.
  static bool IsGrantable(int64_t type, int64_t count, std::string_view owner);
};

}  // namespace qb
