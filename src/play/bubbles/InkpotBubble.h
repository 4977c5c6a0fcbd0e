#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// An ink pot (uncoloured or of one colour) that splashes its paint on cells when it breaks.
class InkpotBubble : public Bubble {
 public:
  bool Init() override;
  // Splashes the argument's cells at its "ranse" event, passing each stage on to the callback.
  void Die(const Argument& argument) override;
  using Bubble::Die;
  BallType GetUniqueTypeId() const override { return BallType::eInkpot; }
};

}  // namespace qb
