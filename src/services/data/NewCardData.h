#pragma once
#include <cstdint>

#include "services/data/CardData.h"

namespace qb {

// Where a drawn card comes from; the reveal window reports it.
enum class CardSourceType : int32_t { eFree = 0, eRoad = 1, eDrill = 2, eRanking = 3, eCardFragment = 4, eDailyTask = 5 };

// One drawn card, with the type that was asked for.
struct NewCardData {
  int32_t _cardGroupId = 0;
  int32_t _cardId = 0;
  CardType _cardType = CardType::eSilver;

  bool operator==(const NewCardData&) const = default;
};

}  // namespace qb
