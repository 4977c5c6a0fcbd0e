/*
 * Builds one card from its JSON record, which must be an object; a missing number falls back to 0.
 */
#include "services/data/CardData.h"

#include "services/data/ConfigReader.h"

namespace qb {

CardData CardData::FromJson(const nlohmann::json& record, const std::string& where) {
  ConfigReader::RequireObject(record, where);
  CardData card;
  card._cardId = ConfigReader::Int(record, "_cardId", 0, where);
  card._name = ConfigReader::Text(record, "_name", "", where);
  card._desc = ConfigReader::Text(record, "_desc", "", where);
  // The number is not checked against the enumeration, so 2 would give a card that is neither
  // silver nor gold.
  card._cardType = static_cast<CardType>(ConfigReader::Int(record, "_cardType", 0, where));
  card._iconRef = ConfigReader::Reference(record, "_iconRef", where);
  return card;
}

}  // namespace qb
