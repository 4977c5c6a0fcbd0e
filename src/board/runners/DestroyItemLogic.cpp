/*
 * Advances the queued removal records by one frame and routes each one's current status to a view
 * step. Update drives the pass, and a record's cycle calls back into RunViewAction, which looks up
 * the steps of its kind through StepsOf. Progress lives in the record's actionStatus, which steps
 * may set themselves, so the runner keeps no state between frames.
 */
#include "board/runners/DestroyItemLogic.h"

#include <vector>

#include "board/model/PropertyUtil.h"
#include "board/rules/GamePlayLogic.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

bool DestroyItemLogic::Update(BoardContext& board, bool& canFalling, float dt) {
  GameBoardActionArray& actions = board.playLogic().actions;
  // A snapshot: view steps append to the list and finished records leave it during the pass.
  const std::vector<Record> snapshot = actions.DestroyActions();
  for (size_t slot = 0; slot < snapshot.size(); ++slot) {
    const Record& record = snapshot[slot];
    // Asked before the cycle runs, so a record that finishes in this frame still holds falling
    // back.
    if (HoldsFalling(*record)) canFalling = false;
    if (record->RunDestroyCycle(dt, [&](GameBoardActionDataSet&) { RunViewAction(board, record); })) {
      actions.Retire(actions.DestroyActions(), slot, record.get());
    }
  }
  GameBoardActionArray::Sweep(actions.DestroyActions());
  return !snapshot.empty();
}

bool DestroyItemLogic::HoldsFalling(const GameBoardActionDataSet& action) {
  switch (action.actionType) {
    case GameItemActionType::kItemColorDelete:
    case GameItemActionType::KItemBombDelete:
    case GameItemActionType::kItemRainbowDelete:
    case GameItemActionType::kItemPropRainbowDelete:
      return true;
    default:
      return PropertyUtil::IsDyeCannonBall(action.ballType);
  }
}

void DestroyItemLogic::RunViewAction(BoardContext& board, const Record& theAction) {
  ViewSteps steps = StepsOf(theAction->actionType);
  // This step takes precedence: a kind that sets it would never have its onStart or onFinish run.
  if (steps.onEveryStatus) {
    steps.onEveryStatus(board, theAction);
  } else if (theAction->actionStatus == GameActionStatus::kStart && steps.onStart) {
    steps.onStart(board, theAction);
  } else if (theAction->actionStatus == GameActionStatus::kFinish && steps.onFinish) {
    steps.onFinish(board, theAction);
  }
}

DestroyItemLogic::ViewSteps DestroyItemLogic::StepsOf(GameItemActionType kind) {
  // The first group that names a step wins, so a kind listed in two groups would run only the
  // earlier one's steps.
  for (auto group : {PopSteps, ChainSteps, AttackSteps}) {
    ViewSteps steps = group(kind);
    if (steps.onStart || steps.onFinish || steps.onEveryStatus) return steps;
  }
  return {};
}

}  // namespace qb
