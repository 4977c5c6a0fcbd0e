#pragma once
#include "board/aim/BoardGeometry.h"
#include "board/seams/IAimLine.h"

namespace qb {

class BoardContext;

// The aim line of a board played without a scene: it traces with AimPath over the play layer's
// board as it rests after the scrolls so far (BoardGeometry::Settled), so the colour chooser, the
// shot search and a headless autoplay aim and land exactly as the scene's aim line would on a
// screen of the given measures. Nothing is drawn.
class ModelAimLine : public IAimLine {
 public:
  explicit ModelAimLine(BoardContext& board, const BoardGeometry::Screen& screen = {});

  const AimLineData& GetAimLineData(float angle, bool fireBall) override;
  void ResetAimLineData() override { data_.Reset(); }
  void ResetLinePoint() override {}

  // The board's geometry as it is now.
  BoardGeometry Geometry() const;
  // The landing snap on that geometry, for the layer's own AdjustPlaceCoord.
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) const;

 private:
  BoardContext& board_;
  BoardGeometry::Screen screen_;
  AimLineData data_;
};

}  // namespace qb
