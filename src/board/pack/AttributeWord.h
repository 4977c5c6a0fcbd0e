#pragma once
#include <cstdint>

#include "board/model/Property.h"

namespace qb {

// The packed 64-bit form of a cell's property vector used by level packs' key tables, and the
// conversion from the legacy form whose fields sit three bits lower above the 5-bit ball type.
class AttributeWord {
 public:
  // Unpacks into a fresh vector; the old single-colour box (15) reads as eSingleColorBox (112).
  static PropertyVector Unpack(uint64_t attr);
  // The inverse for every byte that fits its field (higher bits of a byte are dropped; properties
  // without a field, eRainBowCard and beyond, are not stored).
  static uint64_t Pack(const PropertyVector& property);
  static uint64_t Old(uint64_t v) { return ((v >> 5) << 8) | (v & 31); }
};

}  // namespace qb
