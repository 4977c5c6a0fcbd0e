/*
 * Builds one card group from its JSON record, including its award and its cards. The path in where
 * is extended for each nested record, so an error inside a card also tells which group and which
 * list position it came from. An error in one card gives up the whole group.
 */
#include "services/data/CardGroupData.h"

#include <utility>

#include "services/data/ConfigReader.h"

namespace qb {

CardGroupData CardGroupData::FromJson(const nlohmann::json& record, const std::string& where) {
  ConfigReader::RequireObject(record, where);
  CardGroupData group;
  group._cardGroupId = ConfigReader::Int(record, "_cardGroupId", 0, where);
  group._name = ConfigReader::Text(record, "_name", "", where);
  group._desc = ConfigReader::Text(record, "_desc", "", where);
  group._unlockLevelId = ConfigReader::Int(record, "_unlockLevelId", 0, where);
  for (auto [key, field] : {std::pair{"_iconRef", &group._iconRef},
                            {"_iconBgRef", &group._iconBgRef},
                            {"_cardBgRef", &group._cardBgRef},
                            {"_cardGroupTitleBgRef", &group._cardGroupTitleBgRef}})
    *field = ConfigReader::Reference(record, key, where);
  // The award is optional: without it the group keeps the default ItemMeta, a count of 0. The
  // check must come first, as indexing a const JSON object needs an existing key.
  if (record.contains("_award"))
    group._award = ItemMeta::FromJson(record["_award"], ConfigReader::Join(where, "_award"));
  const auto& cards = ConfigReader::Array(record, "_cardList", where);
  for (size_t i = 0; i < cards.size(); ++i)
    group._cardList.push_back(
        CardData::FromJson(cards[i], ConfigReader::At(ConfigReader::Join(where, "_cardList"), i)));
  return group;
}

}  // namespace qb
