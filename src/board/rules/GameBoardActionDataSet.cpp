/*
 * Builds the board's action records and advances them one frame at a time. The Create overloads
 * all end in the single-cell one, which sets status, duration and the waiting flag. A runner then
 * calls one of the two cycles each frame until it returns true, which tells it to drop the record.
 * Both cycles share CountDownRunning for the running statuses, and a view step may end a record
 * early by setting kFinish.
 */
#include "board/rules/GameBoardActionDataSet.h"

#include "engine/core/Log.h"

namespace qb {

void GameBoardActionDataSet::Attachment::Run() {
  // By index: a callback may queue further callbacks, which run in the same pass.
  for (size_t i = 0; i < callbacks.size(); ++i) {
    // Copied because a callback that queues another can make the vector reallocate, which would
    // destroy the function while it runs.
    std::function<void()> callback = callbacks[i];
    if (callback) callback();
  }
  callbacks.clear();
}

GameBoardActionDataSet::GameBoardActionDataSet() = default;

GameBoardActionDataSet::Attachment& GameBoardActionDataSet::attachment() {
  if (!attachment_) attachment_ = std::make_unique<Attachment>();
  return *attachment_;
}

const GameBoardActionDataSet::Attachment& GameBoardActionDataSet::attachment() const {
  // One shared empty attachment serves every record without its own, so reading never allocates.
  static const Attachment kNone;
  return attachment_ ? *attachment_ : kNone;
}

GameBoardActionDataSet::Ptr GameBoardActionDataSet::Create(GameItemActionType actionType, float duration,
                                                           const std::vector<IntCoord>& list) {
  Ptr record = Create(actionType, duration, list.empty() ? IntCoord::NPOS : list[0]);
  record->ItemPos2 = list.size() < 2 ? IntCoord::NPOS : list[1];
  return record;
}

GameBoardActionDataSet::Ptr GameBoardActionDataSet::Create(GameItemActionType actionType, float duration, const IntCoord& cell) {
  // Records come and go by the hundred in a big fall: their blocks are reused.
  auto record = std::allocate_shared<GameBoardActionDataSet>(RecycledBlocks<GameBoardActionDataSet>());
  record->actionType = actionType;
  record->ItemPos1 = cell;
  record->actionStatus = GameActionStatus::kStart;
  record->actionDuring = duration;
  // Fixed here from the initial duration; changing actionDuring later does not alter it.
  record->awaitsOwnEnd_ = duration >= kAwaitOwnEnd;
  return record;
}

GameBoardActionDataSet::Ptr GameBoardActionDataSet::Create(GameItemActionType actionType) {
  return Create(actionType, 0, IntCoord::NPOS);
}

GameBoardActionDataSet::Ptr GameBoardActionDataSet::Create(GameItemActionType actionType, float duration) {
  return Create(actionType, duration, IntCoord::NPOS);
}

GameBoardActionDataSet::Ptr GameBoardActionDataSet::Create(GameItemActionType actionType, const std::vector<IntCoord>& list) {
  return Create(actionType, 0, list);
}

GameBoardActionDataSet::Ptr GameBoardActionDataSet::Create(GameItemActionType actionType, float duration,
                                                           const std::vector<int32_t>& list) {
  // {3, 4} gives the cell at row 3, column 4; {3, 4, 5, 6} adds row 5, column 6 as ItemPos2. Other
  // lengths yield a null pointer, which the caller must check for.
  if (list.size() == 2) return Create(actionType, duration, IntCoord{list[0], list[1]});
  if (list.size() == 4) return Create(actionType, duration, std::vector<IntCoord>{{list[0], list[1]}, {list[2], list[3]}});
  return nullptr;
}

bool GameBoardActionDataSet::RunDestroyCycle(float dt, const ViewStep& viewStep) {
  // Even a delay of 0 costs one call. With a delay of 0.03 and frames of 0.02, two calls bring it
  // to -0.01 and the third runs the view step.
  if (delay >= 0) {
    delay -= dt;
    return false;
  }
  // Runs before the status is examined, so the step sees kStart once and gets a last call at
  // kFinish.
  if (viewStep) viewStep(*this);
  switch (actionStatus) {
    case GameActionStatus::kNone:
      return false;
    case GameActionStatus::kStart:
      actionStatus = GameActionStatus::kRunning;
      return false;
    case GameActionStatus::kFinish:
      return true;
    default:
      CountDownRunning(dt);
      return false;
  }
}

bool GameBoardActionDataSet::RunFallingCycle(float dt, const ViewStep& viewStep) {
  switch (actionStatus) {
    case GameActionStatus::kNone:
      return false;
    case GameActionStatus::kStart:
      actionStatus = GameActionStatus::kRunning1;
      return false;
    case GameActionStatus::kFinish:
      return true;
    default:
      if (viewStep) viewStep(*this);
      CountDownRunning(dt);
      return false;
  }
}

// The duration is tested before it is reduced. With 0.03 left and frames of 0.02 it goes to 0.01,
// then -0.01, the third call sets kFinish, and the cycle after that reports the record for
// erasure.
void GameBoardActionDataSet::CountDownRunning(float dt) {
  // A view step may itself have finished the record; it then gets its closing step next frame.
  if (actionStatus == GameActionStatus::kFinish) return;
  runningTime_ += dt;
  if (actionDuring < 0) {
    actionStatus = GameActionStatus::kFinish;
  } else if (awaitsOwnEnd_ && runningTime_ > GameBoardFallbackAction_time) {
    engine::Log::Warning("Board action kind {} at ({}, {}) got no end after {} s; ended", static_cast<int32_t>(actionType),
                         ItemPos1.row, ItemPos1.col, GameBoardFallbackAction_time);
    actionStatus = GameActionStatus::kFinish;
  } else {
    actionDuring -= dt;
  }
}

}  // namespace qb
