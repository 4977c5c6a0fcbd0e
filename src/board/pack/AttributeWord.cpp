/*
 * Converts between a 64-bit attribute word and a cell's property vector, with one bit field for
 * each of the first 30 properties. Both directions walk the same table, so a field moved there
 * moves for reading and writing alike. Properties 30 to 33 have no field: Unpack leaves them 0 and
 * Pack drops them.
 */
#include "board/pack/AttributeWord.h"

#include <array>

#include "board/model/BallType.h"

namespace qb {

namespace {
struct Field {
  Property property;
  int firstBit;
  int width;
};

// Bit 48 and bits 59 to 63 carry nothing.
constexpr std::array<Field, 30> kFields{{
    {Property::eBall, 0, 8},         {Property::eColor, 8, 3},       {Property::eSlime, 11, 1},
    {Property::eBlock, 12, 2},       {Property::eWater, 14, 1},      {Property::eFire, 15, 1},
    {Property::eFly, 16, 1},         {Property::eLock, 17, 2},       {Property::eCountdown, 19, 4},
    {Property::eIce, 23, 1},         {Property::eLaser, 24, 4},      {Property::eFlip, 28, 2},
    {Property::eGoldFly, 30, 1},     {Property::eFairy, 31, 1},      {Property::eIronLockOld, 32, 1},
    {Property::eIronChains, 33, 2},  {Property::eCobweb, 35, 3},     {Property::eChameleon, 38, 3},
    {Property::eMask, 41, 1},        {Property::eWool, 42, 1},       {Property::eCloak, 43, 2},
    {Property::ePrism, 45, 1},       {Property::eIronLock, 46, 2},   {Property::eLamber, 49, 1},
    {Property::eBat, 50, 1},         {Property::eUFO, 51, 1},        {Property::eBombEnergy, 52, 1},
    {Property::eUFOSite, 53, 2},     {Property::eDandelion, 55, 1},  {Property::ePrismGroup, 56, 3},
}};

// Width 3 gives 8 - 1 = 7. The width must stay below 64, the size of the shifted type.
constexpr uint64_t Mask(int width) { return (uint64_t{1} << width) - 1; }
}  // namespace

PropertyVector AttributeWord::Unpack(uint64_t attr) {
  PropertyVector property{};
  for (const Field& f : kFields) {
    property[Index(f.property)] = static_cast<uint8_t>((attr >> f.firstBit) & Mask(f.width));
  }
  // The old box kind is replaced while reading, so packing the result again does not restore the
  // same word.
  uint8_t& ball = property[Index(Property::eBall)];
  if (ball == ToInt(BallType::eOldSingleColorBox)) ball = static_cast<uint8_t>(BallType::eSingleColorBox);
  return property;
}

uint64_t AttributeWord::Pack(const PropertyVector& property) {
  uint64_t attr = 0;
  for (const Field& f : kFields) {
    // Masking keeps a large value out of the next field, at the cost of its high bits: a countdown
    // of 20 is packed as 20 & 15 = 4.
    attr |= (static_cast<uint64_t>(property[Index(f.property)]) & Mask(f.width)) << f.firstBit;
  }
  return attr;
}

}  // namespace qb
