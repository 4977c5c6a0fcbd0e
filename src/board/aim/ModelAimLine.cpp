#include "board/aim/ModelAimLine.h"

#include "board/aim/AimPath.h"
#include "board/seams/IGameLayer.h"

namespace qb {

ModelAimLine::ModelAimLine(IGameLayer& layer, const BoardGeometry::Screen& screen) : layer_(layer), screen_(screen) {}

BoardGeometry ModelAimLine::Geometry() const { return BoardGeometry::Settled(layer_, screen_); }

const IAimLine::AimLineData& ModelAimLine::GetAimLineData(float angle, bool fireBall) {
  BoardGeometry geometry = Geometry();
  AimPath(layer_.levelModel(), geometry).GetAimLineData(angle, fireBall, data_);
  return data_;
}

IntCoord ModelAimLine::AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) const {
  BoardGeometry geometry = Geometry();
  return AimPath(layer_.levelModel(), geometry).AdjustPlaceCoord(hit, turningPoint, endPoint);
}

}  // namespace qb
