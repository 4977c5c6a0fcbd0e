#pragma once
#include <cstdint>
#include <memory>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/seams/IBubble.h"
#include "board/seams/ICover.h"
#include "board/seams/ITileNode.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace qb {

class CCNode;
class PelBezierTo;
class VoSequence;

// The play layer's board view: the piece views on the board layer node, where cells lie on it,
// and the flight curves of effects. Pieces answered here are owned by the scene and valid for
// the current call (none when a cell has no piece).
class IBoardView {
 public:
  virtual ~IBoardView() = default;

  // The board layer node.
  virtual engine::Handle<CCNode> bubbleLayer() const = 0;
  // The play scene's piece factories (Bubble::Create, Cover::Create): a bubble from a property
  // vector (its covers from the nonzero entries 1 to 33), from a ball type, and a cover.
  virtual IBubble* CreateBubble(const PropertyVector& properties, const IntCoord& cell = IntCoord::NPOS) = 0;
  virtual IBubble* CreateBubble(BallType type, const IntCoord& cell = IntCoord::NPOS) = 0;
  virtual ICover* CreateCover(Property p, int32_t branch) = 0;
  // The piece view behind a scene node held by a record; none when the node is gone.
  virtual ITileNode* TileNodeOf(const engine::Handle<CCNode>& node) = 0;

  virtual void AddBubble(IBubble* bubble, const IntCoord& cell) = 0;
  virtual void DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) = 0;
  // Detaches the cell's bubble from cell lookups and returns it; it stays on the board layer.
  virtual IBubble* EraseBubble(const IntCoord& cell) = 0;
  virtual IBubble* GetBubble(const IntCoord& cell) = 0;
  IBubble* GetBubble(int32_t row, int32_t col) { return GetBubble(IntCoord(row, col)); }
  virtual void PlayDroppingAction(IBubble* bubble, bool collect, float delay) = 0;
  virtual void ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) = 0;
  // Moves the board layer (and the launcher's top height) to the bottom line `mapRows`, which
  // the turn flow has just moved.
  virtual void ScrollBubbleLayer() = 0;
  virtual void SetBubbleLocation(IBubble* bubble, const IntCoord& cell) = 0;

  // The landing cell for an aim path; a cell with row or column -1 when there is none.
  virtual IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) = 0;
  // The cell under a board-layer position; it may lie off the grid.
  virtual IntCoord ConverToIntCoord(const engine::Vec2& position) const = 0;
  virtual engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const = 0;
  // A world position in board-layer coordinates.
  virtual engine::Vec2 ConvertToLocalPosition(const engine::Vec2& worldPosition) const = 0;
  virtual std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) = 0;
  virtual std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) = 0;
};

}  // namespace qb
