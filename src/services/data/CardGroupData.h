#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/AssetReference.h"
#include "services/data/CardData.h"
#include "services/data/ItemMeta.h"

namespace qb {

// One card group of the card collection: its cards, art, the top level from which it joins the
// draws and the reward for completing it.
struct CardGroupData {
  int32_t _cardGroupId = 0;
  std::string _name;
  std::string _desc;
  int32_t _unlockLevelId = 0;
  engine::AssetReference _iconRef;
  engine::AssetReference _iconBgRef;
  engine::AssetReference _cardBgRef;
  engine::AssetReference _cardGroupTitleBgRef;
  ItemMeta _award;
  std::vector<CardData> _cardList;

  // Throws engine::DocumentReader::DocumentError naming the member that does not fit.
  static CardGroupData FromJson(const nlohmann::json& record, const std::string& where);
};

}  // namespace qb
