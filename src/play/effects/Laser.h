#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/model/BallType.h"
#include "engine/core/Math.h"
#include "play/effects/HDRColor.h"
#include "scene/CCNode.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace qb {

// One segment of the aim line: a two-point line with effects at its start, middle and end, in
// the colour of the shot. The colours live on shared materials, so every segment shows the
// colour last set.
class Laser : public CCNode {
 public:
  using HDRColor = qb::HDRColor;
  enum LaserStage : int32_t { eNull = 0, eStart = 1, eMiddle = 4, eEnd = 8 };

  // Node-local points; the end and middle effects stand at the end, the start effect faces
  // along the segment, the end effect back along it, the middle one left (0) or right (180).
  void SetLinePosition(engine::Vec2 begin, engine::Vec2 end);
  // Shows the effects whose flags are set.
  void SetStage(int32_t flags);
  // Colour entry 1 to 6 for the plain colours, 0 for every other ball.
  void SetBallType(BallType type);
  // On every renderer below the node.
  void SetSortingLayerName(const std::string& name) override;
  void SetSortingOrder(int32_t order) override;

  // Fields of CCNode, and "lineColorList" and "vfxColorList" (HDRColor lists, entries 0 to 6).
  void Deserialize(const engine::Fields& fields) override;

  std::vector<HDRColor> lineColorList;
  std::vector<HDRColor> vfxColorList;

 private:
  engine::LineRenderer* Line() const;
  engine::GameObject* Effect(const char* name) const;

  static constexpr const char* kStart = "startVFX";
  static constexpr const char* kMiddle = "middleVFX";
  static constexpr const char* kEnd = "endVFX";
};

}  // namespace qb
