#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "board/model/BallAlignement.h"
#include "board/model/BallType.h"
#include "board/model/Property.h"
#include "foundation/HashSet.h"

namespace qb {

// One board cell: the ball and everything on it as one byte per Property, plus the per-turn
// tags, the serial groups and two marks the rules use while a shot is resolved. On the board
// every cell has its vector; a cell is used when byte 0 (the ball type) is not 0.
class TileModel {
 public:
  TileModel() = default;
  // A new vector, a copy of `p` when given, else all zero; a laser cover is limited to 6.
  explicit TileModel(const PropertyVector* p);

  TileModel Clone() const;
  // Reset, then copy `tile`'s bytes and marks and add its tags and serials.
  void Init(const TileModel& tile);
  // Marks off; with a vector, every byte 0 and both sets emptied.
  void Reset();

  BallType TypeId() const { return ToBallType(PropertyValue(Property::eBall)); }
  void SetTypeId(BallType id);
  bool IsUsed() const { return PropertyValue(Property::eBall) != 0; }
  BallType SecondColor() const;
  void SetSecondColor(BallType id);
  // A plain colour ball, or any ball with a second colour.
  bool IsColorBall() const;

  bool HasProperty(Property p) const { return PropertyValue(p) != 0; }
  bool HasProperty(Property p, int value) const { return PropertyValue(p) == value; }
  bool HasAnyProperty(std::span<const Property> ps) const;
  bool HasAnyProperty(std::initializer_list<Property> ps) const { return HasAnyProperty(std::span(ps.begin(), ps.size())); }
  uint8_t PropertyValue(Property p) const {
    if (!property || Index(p) >= kPropertyCount) return 0;
    return (*property)[Index(p)];
  }
  // Stores the low byte of `value` (creating the vector when absent).
  void SetProperty(Property p, int value);
  void ResetProperty(Property p);
  // Lowers the byte by one, not below 0.
  void Reduce(Property p);
  void UnLock() { Reduce(Property::eLock); }

  bool IsBall(BallType t) const { return TypeId() == t; }
  bool IsAnyBall(std::span<const BallType> ts) const;
  bool IsAnyBall(std::initializer_list<BallType> ts) const { return IsAnyBall(std::span(ts.begin(), ts.size())); }
  // The ball or its second colour is `typeId` (never for eNull).
  bool IsEqual(BallType typeId) const;
  // The ball or its second colour is `color`, or the ball is the mirror of that colour.
  bool SameColor(BallType color) const;
  bool IsFlipClose() const { return PropertyValue(Property::eFlip) > 1; }
  bool IsCloakHide() const { return PropertyValue(Property::eCloak) == 2; }
  // The direction from the cobweb's core to this cell (kCenter for the core), kNone without cobweb.
  BallAlignement CobwebAlignment() const;
  bool CanDestroyByBomb() const { return true; }
  bool CanDestroyByProp() const;

  bool HasCoverProperty() const;
  bool HasCoverPropertyPreventDyeing() const;
  bool HasCoverPropertyWithoutCountdown() const;
  bool HasProtectorProperty() const;
  // Covers lying over the ball.
  bool HasAbove() const;
  // Pieces standing on top of the ball.
  bool HasTop() const;

  // Tags share one set: a Property p is stored as -p, a BallType t as +t.
  void SetTag(Property p) { tags.insert(-static_cast<int32_t>(p)); }
  void EraseTag(Property p) { tags.erase(-static_cast<int32_t>(p)); }
  bool HasTag(Property p) const { return tags.contains(-static_cast<int32_t>(p)); }
  void SetTag(BallType t) { tags.insert(ToInt(t)); }
  void EraseTag(BallType t) { tags.erase(ToInt(t)); }
  bool HasTag(BallType t) const { return tags.contains(ToInt(t)); }
  bool HasAnyTag(std::span<const Property> types) const;
  bool HasAnyTag(std::initializer_list<Property> types) const { return HasAnyTag(std::span(types.begin(), types.size())); }

  std::optional<PropertyVector> property;
  bool isProcess = false;
  bool isDropping = false;
  HashSet<int32_t> serials;
  HashSet<int32_t> tags;

 private:
  // Some byte of properties 2 to 33 is set, leaving out `ignored` and an open flip gate.
  bool HasCoverExcept(std::initializer_list<Property> ignored) const;
  PropertyVector& Vector();
};

}  // namespace qb
