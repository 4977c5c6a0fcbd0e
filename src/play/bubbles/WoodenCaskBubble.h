#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A wooden barrel of four levels: each break plays the crack of its new level, the last one
// breaks it.
class WoodenCaskBubble : public Bubble {
 public:
  static constexpr int32_t kFirstType = 230;

  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  int32_t GetBallLevel() const override { return ToInt(GetTypeId()) - kFirstType; }
  void SetTypeId(BallType type) override;
};

}  // namespace qb
