#pragma once
#include <functional>
#include <initializer_list>
#include <span>

#include "board/seams/ICover.h"
#include "board/seams/ITileNode.h"

namespace qb {

// The view of one bubble on the board, with its covers. Covers answered here belong to the
// bubble's node; none (nullptr) where the bubble has no such cover.
class IBubble : public virtual ITileNode {
 public:
  // Gets the cover a removal detaches, before the bubble forgets it.
  using CoverHandler = std::function<void(ICover&)>;

  // Creates and attaches the cover of that property; none when the property has no cover kind.
  virtual ICover* AddCover(Property p, int32_t branch) = 0;
  virtual void Dye(BallType color) = 0;
  // The first attached cover, trying the properties in list order.
  virtual ICover* GetAnyCover(std::span<const Property> ps) = 0;
  ICover* GetAnyCover(std::initializer_list<Property> ps) { return GetAnyCover(std::span(ps.begin(), ps.size())); }
  // The colour the ball carries: 0 unless the kind is coloured.
  virtual BallType GetBallColor() const = 0;
  virtual ICover* GetCover(Property p) = 0;
  virtual BallType GetTypeId() const = 0;
  // Detaches the cover, hands it to `handler` and returns it (none when there is none).
  virtual ICover* RemoveCover(Property p, const CoverHandler& handler) = 0;
  // RemoveCover, then removes the detached cover's node.
  virtual void RemoveCoverFromParent(Property p, const CoverHandler& handler) = 0;
  virtual void RemoveFromParent() = 0;
  // The argument's cover property gets the argument's branch; branch 0 removes the cover.
  virtual void SetCover(const Argument& argument) = 0;
  virtual void SetCover(Property p, int32_t branch) = 0;
  virtual void SetLocation(const IntCoord& cell) = 0;
  // -1 detaches the node from cell lookups.
  virtual void SetTag(int32_t tag) = 0;
  virtual void SetTypeId(BallType type) = 0;

  IBubble* AsBubble() final { return this; }
};

}  // namespace qb
