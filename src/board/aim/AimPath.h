#pragma once
#include <optional>
#include <vector>

#include "board/aim/BoardGeometry.h"
#include "board/model/IntCoord.h"
#include "board/seams/IAimLine.h"
#include "engine/core/Math.h"

namespace qb {

class LevelModel;
class TileModel;

// The flight of a shot as pure geometry over the board model: the one path behind the player's
// aim line, the real shot, the landing preview, the teaching hints, the booster aims and the
// shot planner. A thin ray leaves the launcher, reflects off the side walls, stops at (or, with
// the ceiling above the screen, reflects off) the top wall and ends on the first ball collider
// it meets; the landing snap then picks the free cell the ball comes to rest in. The measures
// are BoardGeometry's.
//
// Ray casts: the nearest hit within BoardGeometry::RAY_LENGTH counts; a ray that starts inside a
// ball's collider (possible after the restart past a reflection) hits that ball at its start.
// Balls take hits while their cell is in use and not dropping, their kind has a view on the
// board, they are not transparent and not hidden under a cloak.
//
// The ball colliders are read from the board at a path's first trace and kept for its life, so
// one path serves any number of traces of a board that does not change meanwhile.
class AimPath {
 public:
  using AimLineData = IAimLine::AimLineData;
  // A ray that would bounce between the side walls for ever (an angle of 0 or 180 degrees)
  // ends after this many reflections.
  static constexpr int MAX_REFLECTIONS = 64;

  // Keeps references to both; the geometry is read at each call, the board's colliders at the
  // first trace.
  AimPath(const LevelModel& model, const BoardGeometry& geometry);

  // Resets `data`, stores the angle (degrees, counter-clockwise from +x) and traces the path
  // from the launcher; no range check.
  void GetAimLineData(float angle, bool fireBall, AimLineData& data) const;
  // The ray walk from `start` along the unit direction `direction`, appended to `data`.
  void UpdateAimLineData(const engine::Vec2& start, const engine::Vec2& direction, bool fireBall, AimLineData& data) const;

  // The landing cell of a path (its hit cell, last reflection point and end point, world
  // points); NPOS when there is none.
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turnPoint, const engine::Vec2& position) const;
  // The free row-0 cell for a ball at a board-layer point that reached the top without touching
  // a ball; NPOS when none.
  IntCoord GetCollinsionLine(const engine::Vec2& local) const;

  // Whether a ball in this cell takes aim-ray hits.
  static bool IsRayTarget(const TileModel& tile);

 private:
  enum class Collider { eLeft, eRight, eTop, eBottom, eBubble };
  struct Circle {
    engine::Vec2 centre;
    float radius;
    IntCoord cell;
  };
  // The circles of one board row, whose centres share one height; `reach` is their largest
  // radius.
  struct Row {
    float y;
    float reach;
    size_t begin, end;
  };
  struct Colliders {
    std::vector<Circle> circles;
    std::vector<Row> rows;
  };
  struct RayHit {
    Collider collider;
    float distance;
    engine::Vec2 point;
    IntCoord cell;
  };

  // The colliders of the rows that lie between the bottom and the top wall, read once.
  const Colliders& BallColliders() const;
  std::optional<RayHit> NearestHit(const engine::Vec2& origin, const engine::Vec2& d, float sideWallX) const;
  std::optional<RayHit> NearestWall(const engine::Vec2& origin, const engine::Vec2& d, float sideWallX, bool withBottom) const;
  void WalkOrdinary(engine::Vec2 start, engine::Vec2 d, AimLineData& data) const;
  void WalkFireBall(const engine::Vec2& start, const engine::Vec2& d, AimLineData& data) const;

  const LevelModel& model_;
  const BoardGeometry& geometry_;
  mutable std::optional<Colliders> colliders_;
};

}  // namespace qb
