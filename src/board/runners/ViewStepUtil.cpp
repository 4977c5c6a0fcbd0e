/*
 * Turns the node handles stored in a record into pieces and scene nodes, and wraps the scene
 * operations that flights run on them. Each lookup asks the board layer anew and may give null,
 * which the piece and node operations accept, so calls chain without checks in between. A status
 * callback placed at the end of an action sequence leads back to the record, whose new status
 * picks the runner's next step. Nothing is kept here between calls.
 */
#include "board/runners/ViewStepUtil.h"

#include <memory>
#include <string>

#include "board/model/LevelModel.h"
#include "board/rules/GamePlayLogic.h"
#include "board/seams/IBubble.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "scene/CCNode.h"
#include "scene/actions/composite/VoSequence.h"

namespace qb {

namespace {
void Adopt(CCNode* parent, CCNode* node, std::string_view sortingLayer, std::optional<int32_t> zOrder) {
  if (!parent) return;
  // Tests whether a z-order was given, not its value: an explicit 0 still takes this branch.
  if (zOrder) {
    parent->AddChild(node, *zOrder, 0, sortingLayer);
  } else {
    parent->AddChild(node, sortingLayer);
  }
}
}  // namespace

ITileNode* ViewStepUtil::PieceOf(BoardContext& board, const NodeHandle& node) { return board.layer.TileNodeOf(node); }

IBubble* ViewStepUtil::BubbleOf(BoardContext& board, const NodeHandle& node) {
  ITileNode* piece = PieceOf(board, node);
  return piece ? piece->AsBubble() : nullptr;
}

ITileNode* ViewStepUtil::FirstPiece(BoardContext& board, const GameBoardActionDataSet& action) {
  return action.nodes.empty() ? nullptr : PieceOf(board, action.nodes[0]);
}

IBubble* ViewStepUtil::FirstBubble(BoardContext& board, const GameBoardActionDataSet& action) {
  ITileNode* piece = FirstPiece(board, action);
  return piece ? piece->AsBubble() : nullptr;
}

bool ViewStepUtil::IsStanding(const LevelModel& model, const IntCoord& cell) {
  // The range check must come first, since the short-circuit keeps Tile from being asked for a
  // cell off the grid.
  return model.IsValidCoord(cell) && model.Tile(cell).IsUsed() && !model.Tile(cell).isDropping;
}

std::function<void()> ViewStepUtil::StatusSetter(const Record& action, GameActionStatus status) {
  // The weak pointer keeps a running sequence from prolonging the record's life. The write ignores
  // the current status, so a flight that is given up must be stopped before its callback fires.
  return [weak = std::weak_ptr(action), status] {
    if (Record record = weak.lock()) record->actionStatus = status;
  };
}

GameBoardActionDataSet& ViewStepUtil::Enqueue(std::vector<Record>& list, GameItemActionType kind, float duration,
                                              const IntCoord& cell, const NodeHandle& node) {
  list.push_back(GameBoardActionDataSet::Create(kind, duration, cell));
  // Refers to the record itself, not to the list's slot, so it stays valid when the list grows,
  // but only while some pointer still owns the record.
  GameBoardActionDataSet& record = *list.back();
  if (node) record.nodes.push_back(node);
  return record;
}

GameBoardActionDataSet& ViewStepUtil::QueueDestroy(BoardContext& board, GameItemActionType kind, const IntCoord& cell,
                                                   const NodeHandle& node) {
  return Enqueue(board.playLogic().actions.DestroyActions(), kind, 0, cell, node);
}

CCNode* ViewStepUtil::NodeOf(const ITileNode* piece) { return piece ? piece->Node().Get() : nullptr; }

bool ViewStepUtil::RunActions(CCNode* node, const VoActionList& actions, ActionCallback onUpdate) {
  // On false no callback will ever come, so a caller waiting for one has to move its record on
  // itself.
  if (!node || actions.empty()) return false;
  auto sequence = std::make_shared<VoSequence>(actions);
  sequence->onUpdate = std::move(onUpdate);
  return node->RunAction(sequence) != nullptr;
}

void ViewStepUtil::StopAllActions(ITileNode* piece) {
  if (piece) piece->StopAllAction();
}

void ViewStepUtil::SetSortingLayer(const ITileNode* piece, std::string_view sortingLayer) {
  if (CCNode* node = NodeOf(piece)) node->SetSortingLayerName(std::string(sortingLayer));
}

void ViewStepUtil::SetVisible(ITileNode* piece, bool visible) {
  if (piece) piece->SetVisible(visible);
}

void ViewStepUtil::SetScale(const ITileNode* piece, float scale) {
  if (CCNode* node = NodeOf(piece)) node->SetScale(scale);
}

engine::Vec2 ViewStepUtil::PositionOf(const ITileNode* piece) {
  CCNode* node = NodeOf(piece);
  return node ? node->GetPosition() : engine::Vec2{0, 0};
}

void ViewStepUtil::AddToBoard(BoardContext& board, CCNode* node, const engine::Vec2& position, std::string_view sortingLayer,
                              std::optional<int32_t> zOrder) {
  if (!node) return;
  Adopt(board.layer.bubbleLayer().Get(), node, sortingLayer, zOrder);
  node->SetPosition(position);
}

void ViewStepUtil::AddBeside(CCNode* node, const CCNode* sibling, std::string_view sortingLayer, std::optional<int32_t> zOrder) {
  if (!node || !sibling) return;
  // With a parentless sibling the node is not attached, yet it still takes the sibling's position
  // below.
  Adopt(sibling->GetParent(), node, sortingLayer, zOrder);
  node->SetPosition(sibling->GetPosition());
}

}  // namespace qb
