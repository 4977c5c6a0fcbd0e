#pragma once
#include "board/model/BallType.h"

namespace qb {

class BoardContext;

// The board pieces that follow the colour of the launcher's ball, told before and after every
// change of the loaded ball: mirrors and megacells take its colour as the change begins,
// single-colour boxes as it ends (a box turns plain when the ball has no colour).
class LauncherColours {
 public:
  LauncherColours() = delete;

  static void OnShootBallChangedBegan(BoardContext& board, BallType current);
  static void OnShootBallChangedEnded(BoardContext& board, BallType current);
};

}  // namespace qb
