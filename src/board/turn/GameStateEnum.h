#pragma once
#include <cstdint>

namespace qb {

// The play layer's game state, read by the rules and the turn machine.
enum class GameStateEnum : int32_t {
  eWaiting = 0,
  eMatching = 1,
  eEliminate = 2,
  eDrop = 3,
  eMoveLayer = 4,
  eAfterCheck = 5,
  eWin = 6,
  eFail = 7,
};

}  // namespace qb
