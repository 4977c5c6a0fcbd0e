#pragma once
#include "board/stable/BaseStableState.h"

namespace qb {

// 8th between-shot state: every prism bubble in view takes a new random colour (and a new
// second colour when it has one). A single prism draws its own; the bubbles of a numbered
// prism group (2 to 6) share one.
class PrismState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;

  // Colours the cell; eNull draws one other than its current colour. A level without another
  // colour leaves the cell as it is.
  void Color(const IntCoord& location, BallType color);
  // Gives a cell that has a second colour that one; eNull draws one other than its colour and
  // its old second colour. Without such a colour the cell keeps its second colour.
  void Tinct(const IntCoord& location, BallType tinct);

 protected:
  void Run() override;
};

}  // namespace qb
