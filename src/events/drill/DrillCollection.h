#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "services/tables/RDDrillData.h"

namespace engine {
class Image;
}

namespace qb {

// The board of one collection group's five pieces: each icon shows the piece collected or
// missing, and a collected piece has a shadow behind it.
class DrillCollection : public engine::Component {
 public:
  static constexpr int kPieces = 5;

  // Shows the group of the fill order's entry stage.
  void InitCollectionBoard(const RDDrillData::GroupData& collections, int32_t stage);
  // The icon of piece index 0 to 4 ("Image1" to "Image5"), or none.
  engine::Image* Icon(int index) const;
  // The shadow behind that icon, or none.
  engine::Image* Shadow(int index) const;
  // A new shadow "shadow{index + 1}" at its icon's place, at that sibling index of the board.
  engine::Image* AddShadow(int index, int siblingIndex);
};

}  // namespace qb
