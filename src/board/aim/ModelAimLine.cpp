#include "board/aim/ModelAimLine.h"

#include "board/aim/AimPath.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

ModelAimLine::ModelAimLine(BoardContext& board, const BoardGeometry::Screen& screen) : board_(board), screen_(screen) {}

BoardGeometry ModelAimLine::Geometry() const { return BoardGeometry::Settled(board_, screen_); }

const IAimLine::AimLineData& ModelAimLine::GetAimLineData(float angle, bool fireBall) {
  BoardGeometry geometry = Geometry();
  AimPath(board_.levelModel(), geometry).GetAimLineData(angle, fireBall, data_);
  return data_;
}

IntCoord ModelAimLine::AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) const {
  BoardGeometry geometry = Geometry();
  return AimPath(board_.levelModel(), geometry).AdjustPlaceCoord(hit, turningPoint, endPoint);
}

}  // namespace qb
