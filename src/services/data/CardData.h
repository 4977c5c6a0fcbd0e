#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "engine/io/AssetReference.h"

namespace qb {

enum class CardType : int32_t { eSilver = 0, eGold = 1 };

// One card of a card group.
struct CardData {
  int32_t _cardId = 0;
  std::string _name;
  std::string _desc;
  CardType _cardType = CardType::eSilver;
  engine::AssetReference _iconRef;

  // Throws engine::DocumentReader::DocumentError naming the member that does not fit.
  static CardData FromJson(const nlohmann::json& record, const std::string& where);
};

}  // namespace qb
