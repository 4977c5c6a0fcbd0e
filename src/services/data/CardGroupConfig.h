#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/AssetReference.h"
#include "engine/io/DataAsset.h"
#include "services/data/CardGroupData.h"

namespace qb {

// The card collection's configuration ("CardGroupConfig"): the fragments a duplicate card is
// worth, the shared card art and the card groups.
class CardGroupConfig {
 public:
  static std::shared_ptr<CardGroupConfig> FromDataAsset(const engine::DataAsset& asset);
  void Read(const nlohmann::json& document);

  // The fragments a duplicate of that kind is worth; 0 for a kind that is neither gold nor silver.
  int GetCardValue(CardType cardType) const;

  int32_t _goldCardValue = 0;
  engine::AssetReference _goldCardFrameRef;
  engine::AssetReference _goldCardBgRef;
  engine::AssetReference _goldCardNotCollectedBgRef;
  int32_t _silverCardValue = 0;
  engine::AssetReference _silverCardFrameRef;
  engine::AssetReference _silverCardNotCollectedBgRef;
  engine::AssetReference _cardGroupUnlockedIconRef;
  engine::AssetReference _cardGroupUnlockedBgRef;
  engine::AssetReference _cardGroupUnlockedTitleBgRef;
  std::vector<CardGroupData> _datas;
};

}  // namespace qb
