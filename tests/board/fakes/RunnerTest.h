#pragma once
#include <vector>

#include "board/fakes/RunnerBoard.h"
#include "board/rules/GameBoardActionDataSet.h"
#include "board/rules/GamePlayLogic.h"
#include "board/runners/DestroyItemLogic.h"

namespace qb::testing {

// What the removal and falling runners' tests share: short names, the frame time, the records
// of one kind, and removal frames.
using Kind = GameItemActionType;
using Status = GameActionStatus;
using Cells = std::vector<IntCoord>;
using Records = std::vector<GameBoardActionDataSet::Ptr>;

inline constexpr float kFps = 60;
inline constexpr float kFrame = 1 / kFps;

// The records of a kind in the removal list, and in the falling list, in list order.
inline Records OfKind(const Records& list, Kind kind) {
  Records found;
  for (const auto& record : list) {
    if (record->actionType == kind) found.push_back(record);
  }
  return found;
}
inline Records Removals(RunnerBoard& board, Kind kind) { return OfKind(board.logic().actions.DestroyActions(), kind); }
inline Records Fallings(RunnerBoard& board, Kind kind) { return OfKind(board.logic().actions.FallingActions(), kind); }

// Removal frames alone, without the rest of the settle step: `frames` of them, or fewer once
// `keepGoing` fails.
template <class Predicate>
void RemovalFrames(RunnerBoard& board, int frames, Predicate keepGoing) {
  bool canFalling = true;
  for (int frame = 0; frame < frames && keepGoing(); ++frame) DestroyItemLogic::Update(board.context(), canFalling, kFrame);
}
inline void RemovalFrames(RunnerBoard& board, int frames) {
  RemovalFrames(board, frames, [] { return true; });
}

}  // namespace qb::testing
