#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A gear that turns a sixth of a turn with each shot, showing the reach of its turn above the
// balls around it.
class GearBubble : public Bubble {
 public:
  static constexpr float kTurnSeconds = 0.1f;
  static constexpr float kShrinkSeconds = 0.1f;
  static constexpr int32_t kSortingOrderRaise = 200;

  void SetSortingOrder(int32_t order) override { Bubble::SetSortingOrder(order + kSortingOrderRaise); }
  bool Init() override;
  void Spin(const Argument& argument) override;
  using Bubble::Spin;
  // The reach shrinks away.
  void Fall() override;

 private:
  bool TurnsBack() const { return GetTypeId() == BallType::eGear12 || GetTypeId() == BallType::eGear22; }
};

}  // namespace qb
