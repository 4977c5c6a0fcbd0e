/*
 * Fills the card configuration from its JSON document and answers what a duplicate card is worth
 * by its type. FromDataAsset hands a fresh object to ConfigReader::ReadAsset, which calls Read and
 * drops the half-filled object if a member does not fit. Groups are appended, so Read expects an
 * object that has not been read before.
 */
#include "services/data/CardGroupConfig.h"

#include <utility>

#include "services/data/ConfigReader.h"

namespace qb {

std::shared_ptr<CardGroupConfig> CardGroupConfig::FromDataAsset(const engine::DataAsset& asset) {
  return ConfigReader::ReadAsset<CardGroupConfig>(asset);
}

void CardGroupConfig::Read(const nlohmann::json& document) {
  _goldCardValue = ConfigReader::Int(document, "_goldCardValue", 0, "");
  _silverCardValue = ConfigReader::Int(document, "_silverCardValue", 0, "");
  // The first entry spells out std::pair so that the list's element type can be deduced. Each
  // pointer leads straight to the member that its key fills.
  for (auto [key, field] : {std::pair{"_goldCardFrameRef", &_goldCardFrameRef},
                            {"_goldCardBgRef", &_goldCardBgRef},
                            {"_goldCardNotCollectedBgRef", &_goldCardNotCollectedBgRef},
                            {"_silverCardFrameRef", &_silverCardFrameRef},
                            {"_silverCardNotCollectedBgRef", &_silverCardNotCollectedBgRef},
                            {"_cardGroupUnlockedIconRef", &_cardGroupUnlockedIconRef},
                            {"_cardGroupUnlockedBgRef", &_cardGroupUnlockedBgRef},
                            {"_cardGroupUnlockedTitleBgRef", &_cardGroupUnlockedTitleBgRef}})
    *field = ConfigReader::Reference(document, key, "");
  const auto& groups = ConfigReader::Array(document, "_datas", "");
  for (size_t i = 0; i < groups.size(); ++i)
    _datas.push_back(CardGroupData::FromJson(groups[i], ConfigReader::At("_datas", i)));
}

int CardGroupConfig::GetCardValue(CardType cardType) const {
  switch (cardType) {
    case CardType::eGold:
      return _goldCardValue;
    case CardType::eSilver:
      return _silverCardValue;
  }
  // Reached by a type cast from a number other than 0 or 1.
  return 0;
}

}  // namespace qb
