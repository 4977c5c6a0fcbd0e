#pragma once
#include <cstdint>

namespace qb {

// The kinds of item a player holds; rewards everywhere are lists of (ItemType, count) pairs.
enum class ItemType : int32_t {
  Golds = 0,
  VortexBall = 1,
  AddThreeBall = 2,
  LightingBall = 3,
  ColourfulBall = 4,
  SilverCardBag = 5,
  GoldCardBag = 6,
};

}  // namespace qb
