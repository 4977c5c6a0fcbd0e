#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// 7th between-shot state: gold-fly bubbles below the top visible row fly up through free
// cells to the highest place they reach, lowest bubbles first; a bubble blocked by another may
// fly once that one has moved.
class GoldFlyState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;

  // Chooses the flyers and flies them, pass after pass while a pass moves one.
  void Fly();
  // One flight from location; whether the bubble flew.
  bool Fly(const IntCoord& location);

 protected:
  void Run() override { Fly(); }
};

}  // namespace qb
