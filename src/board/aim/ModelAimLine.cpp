/*
 * Traces aim lines from the board model alone. Outside a search, each call settles a fresh
 * geometry and builds a temporary path over it. Between BeginSearch and EndSearch the calls share
 * one held pair, so a board change in between would not reach that geometry. Every trace fills the
 * same record, which the next trace overwrites.
 */
#include "board/aim/ModelAimLine.h"

#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

ModelAimLine::ModelAimLine(BoardContext& board, const BoardGeometry::Screen& screen) : board_(board), screen_(screen) {}

BoardGeometry ModelAimLine::Geometry() const { return searches_ > 0 ? HeldPath().geometry : BoardGeometry::Settled(board_, screen_); }

const ModelAimLine::Held& ModelAimLine::HeldPath() const {
  if (!held_) held_ = std::make_unique<Held>(board_.levelModel(), BoardGeometry::Settled(board_, screen_));
  return *held_;
}

void ModelAimLine::BeginSearch() { ++searches_; }

void ModelAimLine::EndSearch() {
  // Searches nest, so only the outermost end drops the held path; an end without a begin changes
  // nothing.
  if (searches_ > 0 && --searches_ == 0) held_.reset();
}

const IAimLine::AimLineData& ModelAimLine::GetAimLineData(float angle, bool fireBall) {
  if (searches_ > 0) {
    HeldPath().path.GetAimLineData(angle, fireBall, data_);
  } else {
    BoardGeometry geometry = Geometry();
    AimPath(board_.levelModel(), geometry).GetAimLineData(angle, fireBall, data_);
  }
  return data_;
}

IntCoord ModelAimLine::AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) const {
  if (searches_ > 0) return HeldPath().path.AdjustPlaceCoord(hit, turningPoint, endPoint);
  BoardGeometry geometry = Geometry();
  return AimPath(board_.levelModel(), geometry).AdjustPlaceCoord(hit, turningPoint, endPoint);
}

}  // namespace qb
