#pragma once
#include <memory>

#include "board/aim/ModelAimLine.h"
#include "board/fakes/FakeGameLayer.h"
#include "board/fakes/RecordingBoard.h"

namespace qb::testing {

// The recording play layer with the real aim: its aim line is the scene-less ModelAimLine over
// the attached board, and its landing snap and cell positions come from the same board geometry,
// so searches over aim angles see what a shot on the design screen would do.
class AimedGameLayer : public FakeGameLayer {
 public:
  void AttachBoard(BoardContext& board) override {
    FakeGameLayer::AttachBoard(board);
    modelAim = std::make_unique<ModelAimLine>(board);
  }
  IAimLine* aimLine() override { return modelAim.get(); }
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) override {
    return modelAim->AdjustPlaceCoord(hit, turningPoint, endPoint);
  }
  IntCoord ConverToIntCoord(const engine::Vec2& position) const override { return modelAim->Geometry().ConverToIntCoord(position); }
  engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const override { return modelAim->Geometry().ConvertToLocalPosition(cell); }
  engine::Vec2 ConvertToLocalPosition(const engine::Vec2& worldPosition) const override {
    return modelAim->Geometry().ToLocal(worldPosition);
  }

  // Made when the layer is attached to its board.
  std::unique_ptr<ModelAimLine> modelAim;
};

// A board played with the real aim.
using AimedBoard = RecordingBoard<AimedGameLayer>;

}  // namespace qb::testing
