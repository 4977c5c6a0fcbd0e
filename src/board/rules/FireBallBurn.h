#pragma once
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/seams/ITurnView.h"
#include "engine/core/Math.h"

namespace qb {

class BoardContext;
class TileModel;

// A fire ball does not land: it flies straight through the board to the wall its aim leaves
// by and burns every ball it touches on the way. Its aim's dotted path is walked dot by dot: a
// ball one cell width from a dot is touched; a touched ball burns when the ball reaches that
// dot (flying at the fire ball's speed), an open black hole stops the burning and draws the
// fire ball in, a closed one (flip gate) is flown past, one under lamber burns. The preview of
// the aim and the shot walk the same dots.
class FireBallBurn {
 public:
  using Report = ITurnView::FireReport;

  // The fire ball's speed, board units per second.
  static constexpr float kSpeed = 30;

  FireBallBurn() = delete;

  // The fire-ball booster and the free rocket.
  static bool IsFireBall(BallType type) { return type == BallType::ePropFlame || type == BallType::ePropFreeFlame; }

  // What a touched cell does to the fire ball: a cloak-hidden cell and a flip-closed black hole
  // are flown past unburnt, an open black hole stops it, anything else (a black hole under
  // lamber too) burns. The shot and the aim's preview both ask this, so the preview lights
  // exactly what burns and stops where the shot stops.
  enum class Fate { kPassed, kBurnt, kStops };
  static Fate FateOf(const TileModel& tile);

  // Appends the cells a fire ball at world point `pos` touches that are neither in `coords` nor
  // visited yet: of the nine cells around the one under it (rows outer, columns inner), those
  // in use, not dropping, that a booster can destroy or that hold a black hole, whose circle
  // meets the ball's (a whole cell width); each is marked visited, so a walk of many dots
  // reports a cell once.
  static void FindFireBallCollinsions(BoardContext& board, const engine::Vec2& pos, std::vector<IntCoord>& coords);
  // The aim's preview: fills `coords` with what the fire ball burns along `aimDots` (world
  // points), up to the black hole that stops it, which is returned (NPOS when none).
  static IntCoord FindDeleteBubbleByFireBall(BoardContext& board, const std::vector<engine::Vec2>& aimDots, std::vector<IntCoord>& coords);
  // The shot of a fire ball of `type` from world point `start` along `aimDots`: every burnt cell
  // gets its delete by fire (eByFlame for the fire-ball booster, eByFreeFlame for the free
  // rocket) due when the ball reaches it, with the whole burn list attached; the shot is marked
  // as having removed something and the fire ball counts as a died ball. Returns the reports of
  // the dots that touched anything, each with its delay after the previous one.
  static std::vector<Report> Burn(BoardContext& board, BallType type, const engine::Vec2& start, const std::vector<engine::Vec2>& aimDots);
};

}  // namespace qb
