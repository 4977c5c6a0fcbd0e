/*
 * Reads and changes one board cell, whose ball, second colour and covers are bytes of a single
 * vector. Reads go through PropertyValue, which gives 0 when there is no vector, while SetProperty
 * creates one when needed. The cover questions differ only in which properties they ignore or ask
 * for, so a change to the property list has to be checked against each of those lists.
 */
#include "board/model/TileModel.h"

#include <algorithm>

#include "board/model/PropertyUtil.h"

namespace qb {

namespace {
constexpr uint8_t kMaxLaser = 6;
}  // namespace

// A null `p` still produces a vector of zeros, unlike the default constructor, so the laser byte
// below can be reached without a test.
TileModel::TileModel(const PropertyVector* p) : property(p ? *p : PropertyVector{}) {
  uint8_t& laser = (*property)[Index(Property::eLaser)];
  laser = std::min(laser, kMaxLaser);
}

TileModel TileModel::Clone() const { return *this; }

// Reset runs before anything is copied, so `tile` must be a different object: a cell given itself
// would copy back only zeros.
void TileModel::Init(const TileModel& tile) {
  Reset();
  Vector() = tile.property.value_or(PropertyVector{});
  isProcess = tile.isProcess;
  isDropping = tile.isDropping;
  tags.insert(tile.tags.begin(), tile.tags.end());
  serials.insert(tile.serials.begin(), tile.serials.end());
}

void TileModel::Reset() {
  isProcess = false;
  isDropping = false;
  if (!property) return;
  property->fill(0);
  serials.clear();
  tags.clear();
}

PropertyVector& TileModel::Vector() {
  if (!property) property.emplace();
  return *property;
}

void TileModel::SetTypeId(BallType id) { SetProperty(Property::eBall, ToInt(id)); }

BallType TileModel::SecondColor() const { return ToBallType(PropertyValue(Property::eColor)); }

void TileModel::SetSecondColor(BallType id) { SetProperty(Property::eColor, ToInt(id)); }

bool TileModel::IsColorBall() const {
  return PropertyUtil::IsColorBall(TypeId()) || PropertyValue(Property::eColor) != 0;
}

bool TileModel::HasAnyProperty(std::span<const Property> ps) const {
  return std::any_of(ps.begin(), ps.end(), [this](Property p) { return HasProperty(p); });
}

// A negative property becomes a huge index and is dropped by the same test as eCount. Only the low
// byte is kept, so 256 is stored as 0.
void TileModel::SetProperty(Property p, int value) {
  if (Index(p) >= kPropertyCount) return;
  Vector()[Index(p)] = static_cast<uint8_t>(value);
}

void TileModel::ResetProperty(Property p) {
  if (property && Index(p) < kPropertyCount) (*property)[Index(p)] = 0;
}

void TileModel::Reduce(Property p) {
  uint8_t value = PropertyValue(p);
  if (value > 0) SetProperty(p, value - 1);
}

bool TileModel::IsAnyBall(std::span<const BallType> ts) const {
  BallType type = TypeId();
  return std::find(ts.begin(), ts.end(), type) != ts.end();
}

bool TileModel::IsEqual(BallType typeId) const {
  if (typeId == BallType::eNull || !property) return false;
  return typeId == TypeId() || typeId == SecondColor();
}

bool TileModel::SameColor(BallType color) const {
  BallType type = TypeId();
  if (color == type || color == SecondColor()) return true;
  // Mirrors follow eMirror in colour order, so colour 3 matches the kind at eMirror + 3.
  return PropertyUtil::IsMirrorBall(type) && ToInt(type) == ToInt(BallType::eMirror) + ToInt(color);
}

BallAlignement TileModel::CobwebAlignment() const {
  uint8_t cobweb = PropertyValue(Property::eCobweb);
  // Seven flags exist (kCenter to kLeftBottom): a larger stored value names none of them.
  if (cobweb == 0 || cobweb > 7) return BallAlignement::kNone;
  // The stored number counts flags from 1: 1 gives bit 0, the centre, and 3 gives 1 << 2 = 4.
  return static_cast<BallAlignement>(1 << (cobweb - 1));
}

// Iron chains and a hiding cloak protect any ball. Black holes, rocks and kinds 112 to 118 refuse
// by their type alone.
bool TileModel::CanDestroyByProp() const {
  if (HasProperty(Property::eIronChains) || IsCloakHide()) return false;
  BallType type = TypeId();
  if (type == BallType::eBlackHole || type == BallType::eRock) return false;
  return !PropertyUtil::IsSingleColorBall(type, false);
}

bool TileModel::HasCoverExcept(std::initializer_list<Property> ignored) const {
  // Starts at eSlime because the two bytes before it are the ball and its second colour. A
  // property added later counts as a cover until a caller ignores it.
  for (size_t i = Index(Property::eSlime); i < kPropertyCount; ++i) {
    auto p = static_cast<Property>(i);
    if (std::find(ignored.begin(), ignored.end(), p) != ignored.end()) continue;
    if (p == Property::eFlip && PropertyValue(p) == 1) continue;  // an open gate covers nothing
    if (PropertyValue(p) != 0) return true;
  }
  return false;
}

bool TileModel::HasCoverProperty() const {
  return HasCoverExcept({Property::eFly, Property::eCountdown, Property::eGoldFly, Property::eFairy,
                         Property::eCobweb, Property::eCloak});
}

// Ignores more than HasCoverProperty does: a ball with only a lock is covered there but not here.
// Iron chains count in both.
bool TileModel::HasCoverPropertyPreventDyeing() const {
  return HasCoverExcept({Property::eFly, Property::eLock, Property::eCountdown, Property::eGoldFly,
                         Property::eFairy, Property::eCobweb, Property::eCloak, Property::ePrism,
                         Property::eIronLock, Property::eBat, Property::eDandelion, Property::ePrismGroup});
}

// A lone countdown gives true here and false in HasCoverProperty; a lone bat gives the reverse.
bool TileModel::HasCoverPropertyWithoutCountdown() const {
  return HasCoverExcept({Property::eFly, Property::eGoldFly, Property::eFairy, Property::eCobweb,
                         Property::eCloak, Property::eBat});
}

bool TileModel::HasProtectorProperty() const {
  return HasAnyProperty({Property::eIce, Property::eWater, Property::eBlock, Property::eLock,
                         Property::eIronLock, Property::eIronChains, Property::eMask});
}

bool TileModel::HasAbove() const {
  return HasAnyProperty({Property::eSlime, Property::eBlock, Property::eWater, Property::eLock,
                         Property::eIce, Property::eLaser, Property::eCobweb, Property::eIronLock,
                         Property::eIronChains, Property::eMask, Property::eLamber});
}

// Any flip value counts, so an open gate of 1 is a top piece although HasCoverExcept passes over
// it.
bool TileModel::HasTop() const {
  return HasAnyProperty({Property::eFly, Property::eFlip, Property::eGoldFly, Property::eWool,
                         Property::eCloak, Property::eBat, Property::eUFO});
}

bool TileModel::HasAnyTag(std::span<const Property> types) const {
  return std::any_of(types.begin(), types.end(), [this](Property p) { return HasTag(p); });
}

}  // namespace qb
