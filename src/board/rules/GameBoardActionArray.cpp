#include "board/rules/GameBoardActionArray.h"

#include <algorithm>

namespace qb {

std::pair<GameBoardActionArray::List*, GameBoardActionArray::List::iterator> GameBoardActionArray::Find(
    const GameBoardActionDataSet* action) {
  for (List& list : actionArray) {
    auto it = std::find_if(list.begin(), list.end(), [action](const Record& r) { return r.get() == action; });
    if (it != list.end()) return {&list, it};
  }
  return {nullptr, {}};
}

bool GameBoardActionArray::Erase(const GameBoardActionDataSet* action) {
  if (action == nullptr) return false;
  auto [list, it] = Find(action);
  if (list == nullptr) return false;
  list->erase(it);
  return true;
}

bool GameBoardActionArray::Retire(List& list, size_t slot, const GameBoardActionDataSet* action) {
  // Records are queued once each, so the slot the pass began with is the record's only one; a
  // list changed otherwise during the pass falls back to the search.
  if (action == nullptr || slot >= list.size() || list[slot].get() != action) return Erase(action);
  list[slot].reset();
  return true;
}

void GameBoardActionArray::Sweep(List& list) { std::erase(list, nullptr); }

bool GameBoardActionArray::Replace(const GameBoardActionDataSet* oldAction, Record newAction) {
  if (oldAction == nullptr) return false;
  auto [list, it] = Find(oldAction);
  if (list == nullptr) return false;
  *it = std::move(newAction);
  return true;
}

bool GameBoardActionArray::Contains_if(const std::function<bool(const GameBoardActionDataSet&)>& match) const {
  for (const List& list : actionArray) {
    for (const Record& record : list) {
      if (record && match(*record)) return true;
    }
  }
  return false;
}

}  // namespace qb
