#pragma once
#include <array>
#include <vector>

#include "board/stable/BaseStableState.h"

namespace qb {

// 5th between-shot state: every gear in reach of the view turns the rings of cells around it
// one sixth of a turn, in the model at once and on screen in 0.1 s. Gears whose areas overlap
// turn one after another (top to bottom, left to right), each waiting for its bubbles; the
// others turn together afterwards.
class GearState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;

  // Finds this turn's gears and starts turning them.
  void Find();
  // Turns the next gear: overlapping ones one at a time, then all the others together.
  void Spin();
  // Turns the gear at location; state 0 one after another, 1 together.
  void Spin(const IntCoord& location, int32_t state);

 protected:
  void Run() override { Find(); }

 private:
  // Starts one bubble's turn from `from` to `to` around the gear at `center`.
  void Circle(IBubble& bubble, const IntCoord& from, const IntCoord& to, const engine::Vec2& center, float angle,
              int32_t state);

  // [0] gears that turn one after another, in turning order; [1] gears that turn together.
  std::array<std::vector<IntCoord>, 2> gears;
};

}  // namespace qb
