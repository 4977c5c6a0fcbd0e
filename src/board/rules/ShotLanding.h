#pragma once
#include <cstddef>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "engine/core/Math.h"

namespace qb {

class BoardContext;

// The landing of a shot, where the play layer decides what the landed ball touched and hands
// it to the rule engine: the cell takes the shot's kind, the match group is found, the landed
// ball is put on the board, the special neighbours, blocks and UFOs (lambers for a bomb booster)
// it hits are collected and touched clouds go at once; a black hole next to a shot that made
// no match swallows it, a colour ball that only touched certain specials dies at once, a vortex
// next to a ball that stayed draws it in. The rules then get the group (eByMatching), the
// touched cells (eByCollision, 0.1 s later) and the wool, mask and lamber covers around.
//
// Everything goes through the play layer's services and piece views, so the play scene, its
// headless stand-in and the rule tests' board land shots the same way. A laser of the shot's
// colour in reach catches it first (ShotReactions): it then drops off and nothing else happens.
class ShotLanding {
 public:
  ShotLanding() = delete;

  // The whole landing step at `cell` (nothing lands on a cell with row or column -1);
  // `releasePoint` is the end of the aim path in board-layer space. Sets the shot's
  // hasDeleteBubble and isHitToSpecialBall. Returns whether the shot made a colour match.
  static bool Land(BoardContext& board, const IntCoord& cell, BallType shot, const engine::Vec2& releasePoint);

  // The parts of a landing the rule tests play without views of their own:
  // fills the layer's collisionBubbleVec with the cells the landed ball hits and deletes the
  // touched clouds; true when it touched a special piece or a cloud.
  static bool CollectCollisions(BoardContext& board, const IntCoord& cell, BallType shot);
  // Whether the landing's group is a colour match: a colour ball and 3 cells or more.
  static bool IsMatch(const BoardContext& board, BallType shot);
  // Hands the landing's lists and covers to the rule engine; the number of cells handed over.
  static size_t HandOff(BoardContext& board, const IntCoord& cell, BallType shot, const engine::Vec2& releasePoint);
  // The wool and mask neighbours of the landing, and after a match the lamber neighbours of
  // each matched cell (once per matched neighbour), outside both lists.
  static std::vector<IntCoord> CoversAround(BoardContext& board, const IntCoord& cell, bool matched);
};

}  // namespace qb
