#pragma once
#include <vector>

#include "board/stable/BaseStableState.h"

namespace qb {

// 9th between-shot state: every tornado in reach wraps up to three bubbles of the board in
// wool, chosen at random, colour bubbles before the others.
class TornadoState : public BaseStableState {
 public:
  using BaseStableState::BaseStableState;

  // The tornadoes and the bubbles they may wrap (colour bubbles and the others) over the
  // destroy rows; no targets when there is no tornado.
  void Find(std::vector<IntCoord>& tornadoes, std::vector<IntCoord>& colors, std::vector<IntCoord>& others) const;

 protected:
  void Run() override;

 private:
  void Wrap(const IntCoord& cell);
};

}  // namespace qb
