#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A barrel of three levels: each break takes a level off with a crack, the last one breaks it.
class CaskBubble : public Bubble {
 public:
  static constexpr int32_t kFirstType = 71;

  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  int32_t GetBallLevel() const override { return ToInt(GetTypeId()) - kFirstType; }
  // The level of the new type: its picture, with the crack of the lost level over it.
  void SetTypeId(BallType type) override;
};

}  // namespace qb
