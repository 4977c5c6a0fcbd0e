#pragma once
#include <vector>

#include "board/stable/BaseStableState.h"

namespace qb {

// 10th between-shot state: while the board holds colour bubbles or crystals, closed pitchers
// in view open, and open ones throw two bubbles of their colour, one after the other, into a
// pair of neighbouring empty cells next to the bubbles, and close again in another colour.
class PitcherState : public BaseStableState {
 public:
  // A pair of horizontally neighbouring empty cells that one throw fills, in landing order.
  struct TargetIntCoord {
    IntCoord item1;
    IntCoord item2;
    bool operator==(const TargetIntCoord&) const = default;
  };

  using BaseStableState::BaseStableState;

  // Closed pitchers open (the same colour).
  void Awaken(const std::vector<IntCoord>& locations);
  // Gives the open pitchers their target pairs, pass after pass over the board with the
  // earlier passes' bubbles in it, until every pitcher threw or a pass serves none (those
  // pitchers stay open this turn).
  void Active(std::vector<IntCoord> locations);
  // The pairs of neighbouring empty cells over the destroy rows and the row below them.
  std::vector<TargetIntCoord> FindTargets() const;
  // One throw of the pitcher at location: the model at once, the two bubbles on the view's cues.
  void Fly(const IntCoord& location, const TargetIntCoord& targets);
  // Throws one bubble of the colour from the pitcher at location to the cell `to`.
  void Fly(BallType color, const IntCoord& location, const IntCoord& to);

 protected:
  void Run() override;

 private:
  // The closed pitcher type of another colour than the open pitcher `type` has.
  BallType NextClosedType(BallType type);
  bool HasUsedNeighbour(const IntCoord& cell, const std::vector<IntCoord>& ignored) const;
};

}  // namespace qb
