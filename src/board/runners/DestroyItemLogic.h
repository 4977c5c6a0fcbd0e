#pragma once
#include "board/rules/GameBoardActionDataSet.h"
#include "board/rules/GameItemActionType.h"
#include "engine/core/Time.h"

namespace qb {

class BoardContext;

// The removal runner: plays the rule engine's removal list (GameBoardActionArray::DestroyActions)
// once a frame: the pops, breaks, dyeings, cover changes, attacks and pickups. Each record's
// delay counts down first; then its kind's view step runs and its status moves on, and
// finished records are erased. View steps may call the rule engine and queue further records,
// which the runner looks at from the next frame on.
class DestroyItemLogic {
 public:
  using Record = GameBoardActionDataSet::Ptr;

  DestroyItemLogic() = delete;

  // One frame of the removal list. True when it held a record at the start of the call (even
  // if every one was erased in it). Clears `canFalling` (never sets it) while the list holds a
  // record that keeps detached groups up, whatever its delay or status.
  static bool Update(BoardContext& board, bool& canFalling, float dt = engine::Time::deltaTime());
  // The view step of one record for its current status; kinds without a step do nothing.
  static void RunViewAction(BoardContext& board, const Record& theAction);
  // Colour pops, bomb balls, rainbows and dye cannons keep detached groups up until they end.
  static bool HoldsFalling(const GameBoardActionDataSet& action);

 private:
  using Step = void (*)(BoardContext& board, const Record& theAction);
  // The view steps of a kind: work for the first view step (kStart) and the closing one
  // (kFinish), or one step that follows the record's statuses itself.
  struct ViewSteps {
    Step onStart = nullptr;
    Step onFinish = nullptr;
    Step onEveryStatus = nullptr;
  };

  static ViewSteps StepsOf(GameItemActionType kind);
  // The kinds of each group of view steps (none for a kind of another group).
  static ViewSteps PopSteps(GameItemActionType kind);
  static ViewSteps ChainSteps(GameItemActionType kind);
  static ViewSteps AttackSteps(GameItemActionType kind);
};

}  // namespace qb
