#pragma once
#include <memory>
#include <optional>

#include "board/aim/AimPath.h"
#include "board/aim/BoardGeometry.h"
#include "board/seams/IAimLine.h"

namespace qb {

class BoardContext;

// The aim line of a board played without a scene: it traces with AimPath over the play layer's
// board as it rests after the scrolls so far (BoardGeometry::Settled), so the colour chooser, the
// shot search and a headless autoplay aim and land exactly as the scene's aim line would on a
// screen of the given measures. Nothing is drawn. Each trace reads the board anew, except during
// a search, whose traces share one geometry and one set of colliders.
class ModelAimLine : public IAimLine {
 public:
  explicit ModelAimLine(BoardContext& board, const BoardGeometry::Screen& screen = {});

  const AimLineData& GetAimLineData(float angle, bool fireBall) override;
  void ResetAimLineData() override { data_.Reset(); }
  void ResetLinePoint() override {}
  void BeginSearch() override;
  void EndSearch() override;

  // The board's geometry as it is now.
  BoardGeometry Geometry() const;
  // The landing snap on that geometry, for the layer's own AdjustPlaceCoord.
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) const;

 private:
  // The geometry and the path a search traces with, made at its first trace.
  struct Held {
    explicit Held(const LevelModel& model, const BoardGeometry& settled) : geometry(settled), path(model, geometry) {}
    BoardGeometry geometry;
    AimPath path;
  };
  const Held& HeldPath() const;

  BoardContext& board_;
  BoardGeometry::Screen screen_;
  AimLineData data_;
  int searches_ = 0;
  mutable std::unique_ptr<Held> held_;
};

}  // namespace qb
