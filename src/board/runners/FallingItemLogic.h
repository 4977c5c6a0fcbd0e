#pragma once
#include <cstdint>

#include "board/model/IntCoord.h"
#include "board/rules/GameBoardActionDataSet.h"
#include "engine/core/Time.h"

namespace qb {

class BoardContext;

// The falling runner. Its detection finds the groups of bubbles that nothing holds any more and
// makes them leave the board: plain bubbles fall, bubbles under a fly, bat, gold-fly or UFO
// cover fly to a new cell, a big gold coin pays out. The cell models change at once; one record
// per leaving bubble goes to the falling list (GameBoardActionArray::FallingActions), which Run
// then plays once a frame. The play layer's settle step calls Update only in frames in which
// the removal runner allows falling, and Run after it.
class FallingItemLogic {
 public:
  using Record = GameBoardActionDataSet::Ptr;

  FallingItemLogic() = delete;

  // One detection pass over the board from the bottom line up; true when a group was found
  // falling in this pass.
  static bool Update(BoardContext& board);
  // Makes the bubble at `location` fall after `delay` seconds: its statistics, its record and
  // its drop count; the cell is empty in the model from now on.
  static void Fall(BoardContext& board, const IntCoord& location, float delay);
  // One frame of the falling list; `flying` grows by one for every flight record stepped.
  // True when the list held a record at the start of the call.
  static bool Run(BoardContext& board, int32_t& flying, float dt = engine::Time::deltaTime());
  // The UFO at `location` flies off with its ball (to the next cell of its serial group, when it
  // has one); the cell is empty in the model from now on.
  static void LaunchUFO(BoardContext& board, const IntCoord& location);

 private:
  // The per-kind steps: a detached ball falls; fly and bat, gold-fly and UFO flights.
  static void RunGameItemActionFalling(BoardContext& board, const Record& theAction);
  static void RunGameItemActionFlying(BoardContext& board, const Record& theAction);
  static void RunGameItemActionGoldFlying(BoardContext& board, const Record& theAction);
  static void RunGameItemActionUFOFlying(BoardContext& board, const Record& theAction);
};

}  // namespace qb
