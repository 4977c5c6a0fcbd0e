#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/runners/DropData.h"
#include "engine/tween/AnimationCurve.h"

namespace qb {

// The easings of a short, a medium and a long fall, the classes split at the drop data's
// lineStart and lineEnd rows. A short fall starts gently; a long one gathers speed the longest.
struct DropCurves {
  std::shared_ptr<const engine::AnimationCurve> animationCurve =
      std::make_shared<engine::AnimationCurve>(std::vector<engine::AnimationCurve::Key>{{0, 0, 0, 1.2f}, {1, 1, 0.8f, 0}});
  std::shared_ptr<const engine::AnimationCurve> animationCurve2 =
      std::make_shared<engine::AnimationCurve>(std::vector<engine::AnimationCurve::Key>{{0, 0, 0, 0.8f}, {1, 1, 1.4f, 0}});
  std::shared_ptr<const engine::AnimationCurve> animationCurve3 =
      std::make_shared<engine::AnimationCurve>(std::vector<engine::AnimationCurve::Key>{{0, 0, 0, 0.4f}, {1, 1, 2, 0}});

  // 0 below lineStart rows, 1 below lineEnd, else 2.
  static int32_t LineStage(float rows, const DropData& data) {
    return rows < static_cast<float>(data.lineStart) ? 0 : rows < static_cast<float>(data.lineEnd) ? 1 : 2;
  }
  const std::shared_ptr<const engine::AnimationCurve>& Curve(int32_t lineStage) const {
    return lineStage <= 0 ? animationCurve : lineStage == 1 ? animationCurve2 : animationCurve3;
  }
};

}  // namespace qb
