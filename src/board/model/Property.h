#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "board/model/EnumNameTable.h"

namespace qb {

// The per-cell attributes; each is also the index of its byte in a cell's property vector.
#define QB_PROPERTIES(X) \
  X(eBall, 0) \
  X(eColor, 1) \
  X(eSlime, 2) \
  X(eBlock, 3) \
  X(eWater, 4) \
  X(eFire, 5) \
  X(eFly, 6) \
  X(eLock, 7) \
  X(eCountdown, 8) \
  X(eIce, 9) \
  X(eLaser, 10) \
  X(eFlip, 11) \
  X(eGoldFly, 12) \
  X(eFairy, 13) \
  X(eIronLockOld, 14) \
  X(eIronChains, 15) \
  X(eCobweb, 16) \
  X(eChameleon, 17) \
  X(eMask, 18) \
  X(eWool, 19) \
  X(eCloak, 20) \
  X(ePrism, 21) \
  X(eIronLock, 22) \
  X(eLamber, 23) \
  X(eBat, 24) \
  X(eUFO, 25) \
  X(eBombEnergy, 26) \
  X(eUFOSite, 27) \
  X(eDandelion, 28) \
  X(ePrismGroup, 29) \
  X(eRainBowCard, 30) \
  X(eAdd2Ball, 31) \
  X(eBadges, 32) \
  X(eDiceFrag, 33)

enum class Property : int32_t {
#define QB_PROPERTY_ENUM(name, value) name = value,
  QB_PROPERTIES(QB_PROPERTY_ENUM)
#undef QB_PROPERTY_ENUM
  eCount = 34,  // number of properties, not an index
};

constexpr size_t kPropertyCount = static_cast<size_t>(Property::eCount);
// One byte per property, indexed by the enumeration; byte 0 is the cell's ball type.
using PropertyVector = std::array<uint8_t, kPropertyCount>;

constexpr size_t Index(Property p) { return static_cast<size_t>(p); }

// The member name ("eIce"); empty for a value that names no property (eCount included).
std::string_view PropertyName(Property p);
std::optional<Property> PropertyFromName(std::string_view name);
// The 34 indexable properties in value order.
const std::vector<Property>& AllProperties();

}  // namespace qb

template <>
struct fmt::formatter<qb::Property> : qb::NamedEnumFormatter<qb::Property, qb::PropertyName> {};
