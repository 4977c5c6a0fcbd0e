#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "board/model/IntCoord.h"
#include "board/rules/GameActionStatus.h"
#include "board/rules/GameBoardActionDataSet.h"
#include "board/rules/GameItemActionType.h"
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

class CCNode;
class IBubble;
class BoardContext;
class ITileNode;
class LevelModel;

// What the runners' view steps share: the pieces behind a record's nodes, callbacks that move a
// record on, and the scene-node operations of flights and effects. Every operation does nothing
// for a missing piece, and the node operations nothing for a piece without a scene node.
class ViewStepUtil {
 public:
  using Record = GameBoardActionDataSet::Ptr;
  using NodeHandle = GameBoardActionDataSet::NodeHandle;

  ViewStepUtil() = delete;

  // The piece view behind a node; none when the node is gone or shows no piece.
  static ITileNode* PieceOf(BoardContext& board, const NodeHandle& node);
  static IBubble* BubbleOf(BoardContext& board, const NodeHandle& node);
  // The same for the record's first node; none when it has no node.
  static ITileNode* FirstPiece(BoardContext& board, const GameBoardActionDataSet& action);
  static IBubble* FirstBubble(BoardContext& board, const GameBoardActionDataSet& action);

  // A cell of the grid whose ball is in use and not falling.
  static bool IsStanding(const LevelModel& model, const IntCoord& cell);

  // A callback that moves the record to `status`; it does nothing once the record is gone.
  static std::function<void()> StatusSetter(const Record& action, GameActionStatus status);

  // Queues a new record of one cell into a list, with the node when given.
  static GameBoardActionDataSet& Enqueue(std::vector<Record>& list, GameItemActionType kind, float duration,
                                         const IntCoord& cell, const NodeHandle& node);
  // Queues a record of duration 0 and no delay into the removal list, with the node when given.
  static GameBoardActionDataSet& QueueDestroy(BoardContext& board, GameItemActionType kind, const IntCoord& cell,
                                              const NodeHandle& node = {});

  static CCNode* NodeOf(const ITileNode* piece);
  // Runs the actions on the node one after another, the sequence calling `onUpdate` every
  // frame; false (and nothing runs) without a node.
  static bool RunActions(CCNode* node, const VoActionList& actions, ActionCallback onUpdate = nullptr);
  static bool RunActions(const ITileNode* piece, const VoActionList& actions, ActionCallback onUpdate = nullptr) {
    return RunActions(NodeOf(piece), actions, std::move(onUpdate));
  }
  static void StopAllActions(ITileNode* piece);
  static void SetSortingLayer(const ITileNode* piece, std::string_view sortingLayer);
  static void SetVisible(ITileNode* piece, bool visible);
  static void SetScale(const ITileNode* piece, float scale);
  // The node's position in its parent; (0, 0) without a node.
  static engine::Vec2 PositionOf(const ITileNode* piece);
  // Puts a node on the board layer at a board-layer position, at the z-order when given.
  static void AddToBoard(BoardContext& board, CCNode* node, const engine::Vec2& position, std::string_view sortingLayer,
                         std::optional<int32_t> zOrder = std::nullopt);
  // Puts a node on the parent of `sibling`, at the sibling's position.
  static void AddBeside(CCNode* node, const CCNode* sibling, std::string_view sortingLayer,
                        std::optional<int32_t> zOrder = std::nullopt);
};

}  // namespace qb
