/*
 * Runs the common life of a between-shot state: OnEnter starts the work, counter tracks its
 * animations, and nextState signals the hand-over. Derived states supply Run and use the helpers
 * here to walk cells, change models with their views, and attach guarded end callbacks.
 */
#include "board/stable/BaseStableState.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/runners/ViewStepUtil.h"
#include "board/stable/StableStateMachine.h"
#include "board/turn/BoardContext.h"
#include "foundation/Tools.h"
#include "scene/CustomActionManager.h"
#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

BaseStableState::BaseStableState(StableStateMachine& machine) : stableMachine(machine), board(machine.Board()) {}

void BaseStableState::OnEnter() {
  // Cleared before Run, which may raise counter; clearing afterwards would lose running
  // animations.
  counter = 0;
  nextState = nullptr;
  Run();
  if (counter == 0) NextState();
}

void BaseStableState::OnExit() {
  nextState = nullptr;
  counter = 0;
}

void BaseStableState::Update(float) {}

void BaseStableState::OnComplete() {
  // With two animations, the first end leaves 1 and returns; the second reaches 0 and hands over.
  if (counter > 0) --counter;
  if (counter != 0) return;
  NextState();
  board.turn.SetNeedCheckFalling();
}

void BaseStableState::NextState() { nextState = stableMachine.GetNextState(this); }

LevelModel& BaseStableState::Model() const { return board.levelModel(); }

int32_t BaseStableState::BottomRow() const { return std::min(board.mapRows, Model().RowCount() - 1); }

void BaseStableState::ForEachCell(const BoardContext::RowPair& rows,
                                  const std::function<void(const IntCoord&, TileModel&)>& visit) const {
  LevelModel& model = Model();
  // The range may reach past the grid, so both ends are clamped; an empty model visits nothing.
  int32_t end = std::min(rows[1], model.RowCount());
  for (int32_t r = std::max(rows[0], 0); r < end; ++r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) visit({r, c}, model.Tile(r, c));
  }
}

void BaseStableState::ForEachCellUpward(int32_t top, const std::function<void(const IntCoord&, TileModel&)>& visit) const {
  LevelModel& model = Model();
  for (int32_t r = BottomRow(); r >= std::max(top, 0); --r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) visit({r, c}, model.Tile(r, c));
  }
}

bool BaseStableState::IsShown(const TileModel& tile) { return tile.IsUsed() && !tile.IsFlipClose() && !tile.IsCloakHide(); }

bool BaseStableState::IsFreeToAct(const TileModel& tile) {
  return IsShown(tile) && !tile.HasAnyProperty({Property::eUFO, Property::eLamber}) && !tile.HasTag(Property::eUFO);
}

void BaseStableState::TurnBalls(BallType (*turn)(BallType), Tell tell) const {
  ForEachCellUpward(board.GetTopRow(), [&](const IntCoord& cell, TileModel& tile) {
    if (!IsFreeToAct(tile)) return;
    BallType turned = turn(tile.TypeId());
    if (turned == BallType::eNull) return;
    // The model changes first and keeps the new type even when the cell has no view to tell.
    tile.SetTypeId(turned);
    ITileNode* piece = board.layer.GetBubble(cell);
    if (piece != nullptr) (piece->*tell)(ITileNode::Argument().Set(turned));
  });
}

IBubble* BaseStableState::BubbleOf(const engine::Handle<CCNode>& node) const { return ViewStepUtil::BubbleOf(board, node); }

void BaseStableState::RunOnNode(ITileNode* piece, VoActionList actions, ActionCallback onEnd) const {
  // onEnd is copied here because the fallback below still needs it when the actions cannot run.
  actions.push_back(std::make_shared<PelCallFunc>(Guard(onEnd)));
  // Waiting a frame keeps onEnd from running inside the caller, where it could bring counter to 0
  // while Run is still starting animations.
  if (!ViewStepUtil::RunActions(piece, actions)) NextFrame(std::move(onEnd));
}

void BaseStableState::NextFrame(std::function<void()> call) const {
  Tools::PushFunctionToCocosThread(CustomActionManager::GetInstance(), Guard(std::move(call)));
}

}  // namespace qb
