#pragma once
#include <cstdint>
#include <vector>

#include "play/effects/HDRColor.h"
#include "scene/CCNode.h"

namespace qb {

// The dye cannon's ink trail: a trail renderer in a ball colour of its list.
class PaintcannonTrail : public CCNode {
 public:
  // Ball colour 1 to the list's length; any other leaves the trail as it is.
  void SetColor(int32_t colour);

  // Fields of CCNode, and "colorList" (HDRColors, the first for colour 1).
  void Deserialize(const engine::Fields& fields) override;

  std::vector<HDRColor> colorList;
};

}  // namespace qb
