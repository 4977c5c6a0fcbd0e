#pragma once
#include "board/aim/ModelAimLine.h"
#include "board/fakes/FakeGameLayer.h"

namespace qb::testing {

// The recording play layer with the real aim: its aim line is the scene-less ModelAimLine, and
// its landing snap and cell positions come from the same board geometry, so searches over aim
// angles see what a shot on the design screen would do.
class AimedGameLayer : public FakeGameLayer {
 public:
  explicit AimedGameLayer(LevelModel& model) : FakeGameLayer(model), modelAim(*this) {}

  IAimLine* aimLine() override { return &modelAim; }
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) override {
    return modelAim.AdjustPlaceCoord(hit, turningPoint, endPoint);
  }
  IntCoord ConverToIntCoord(const engine::Vec2& position) const override { return modelAim.Geometry().ConverToIntCoord(position); }
  engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const override { return modelAim.Geometry().ConvertToLocalPosition(cell); }
  engine::Vec2 ConvertToLocalPosition(const engine::Vec2& worldPosition) const override {
    return modelAim.Geometry().ToLocal(worldPosition);
  }

  ModelAimLine modelAim;
};

}  // namespace qb::testing
