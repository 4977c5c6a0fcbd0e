#pragma once
#include <set>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "engine/core/Math.h"

namespace qb {

class BoardContext;
class LevelModel;

// What a flying shot sets off before it lands. A laser ball catches a landing shot of its own
// colour within its reach (its laser stage in cell widths): the laser ball takes a new random
// colour, its laser flashes, and the shot drops off the board instead of landing. A transparent
// ball that the flight passes within a cell width of breaks (or, carrying a UFO, flies off with
// it). Every point is in board-layer space.
class ShotReactions {
 public:
  ShotReactions() = delete;

  // Whether the circle of `radius` around `centre` meets the segment from `a` to `b`: its
  // nearest point (the foot of the perpendicular, or an end) lies within the radius.
  static bool IsSegmentIntersect(const engine::Vec2& centre, const engine::Vec2& a, const engine::Vec2& b, float radius);

  // The laser cells that may catch a shot: every cell with a laser cover behind no closed flip
  // gate, row by row.
  static std::vector<IntCoord> Lasers(const LevelModel& model);
  // The first of `lasers` of the shot's colour whose reach meets the shot (a ball at `shot`)
  // catches it: the laser ball is dyed a new random colour of the level, its laser cover is hit
  // and the turn is told. Whether one caught it.
  static bool UpdateLaserInterval(BoardContext& board, const std::vector<IntCoord>& lasers, const engine::Vec2& shot, BallType type);
  // One step of a shot's flight from `from` to `to`: each transparent ball among `lenses` that
  // the step passes within a cell width of goes at once, its cell empty in the model.
  static void UpdateTransparentInterval(BoardContext& board, const std::set<IntCoord>& lenses, const engine::Vec2& from, const engine::Vec2& to);
};

}  // namespace qb
