#pragma once
#include <array>
#include <functional>
#include <vector>

#include "board/rules/GameBoardActionDataSet.h"

namespace qb {

// The six lists of queued board action records of one level. The rules fill list 2 (every
// removal, dyeing, cover and attachment record) and list 5 (falling and flying records); the
// others stay empty. Records are found by identity, never by value.
class GameBoardActionArray {
 public:
  using Record = GameBoardActionDataSet::Ptr;
  using List = std::vector<Record>;
  static constexpr size_t kListCount = 6;

  List& GameActions() { return actionArray[0]; }
  List& DestructionActions() { return actionArray[1]; }
  List& DestroyActions() { return actionArray[2]; }
  List& SwapActions() { return actionArray[3]; }
  List& PropActions() { return actionArray[4]; }
  List& FallingActions() { return actionArray[5]; }
  const List& DestroyActions() const { return actionArray[2]; }
  const List& FallingActions() const { return actionArray[5]; }

  // Removes the first occurrence of this very record from the first list holding it.
  bool Erase(const GameBoardActionDataSet* action);
  bool Erase(const Record& action) { return Erase(action.get()); }
  // Takes a finished record out during a pass over `list`, where it sat in `slot` when the pass
  // began. The slot is blanked at once, so that no reader sees the record any more, and Sweep
  // closes the blanks after the pass: erasing each record from the front made a pass quadratic.
  bool Retire(List& list, size_t slot, const GameBoardActionDataSet* action);
  // Closes the slots that Retire blanked, keeping the order of the others.
  static void Sweep(List& list);
  // Puts `newAction` in the slot of the first occurrence of `oldAction`.
  bool Replace(const GameBoardActionDataSet* oldAction, Record newAction);
  bool Contains_if(const std::function<bool(const GameBoardActionDataSet&)>& match) const;

  std::array<List, kListCount> actionArray;
  // The falling runner's copy of the falling list, for its passes to run the records queued
  // when they began. Between passes it holds only records still queued, in queue order, so that
  // the next pass copies no more than what was queued since.
  List fallingPass;

 private:
  // The list and slot of the first occurrence of `action`, lists in index order.
  std::pair<List*, List::iterator> Find(const GameBoardActionDataSet* action);
};

}  // namespace qb
