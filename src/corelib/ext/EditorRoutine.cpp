/*
 * Keeps nested routines on a stack and advances only the top one, so a parent waits until the
 * routine it yielded has finished.
 */
#include "corelib/ext/EditorRoutine.h"

#include <algorithm>
#include <stdexcept>

namespace qb {

EditorRoutine::EditorRoutine(EnumeratorPtr routine) {
  if (routine) executionStack.push_back(std::move(routine));
}

bool EditorRoutine::MoveNext() {
  if (executionStack.empty()) return false;
  Enumerator& top = *executionStack.back();
  if (top.MoveNext()) {
    std::any value = top.Current();
    // A null enumerator isn't pushed and counts as an ordinary value.
    if (auto* nested = std::any_cast<EnumeratorPtr>(&value); nested && *nested) executionStack.push_back(*nested);
    return true;
  }
  // The bottom routine is never popped, so Find still reports it after it ends. Popping a nested
  // one takes a step of its own, and the parent advances on the next call.
  if (executionStack.size() < 2) return false;
  executionStack.pop_back();
  return true;
}

std::any EditorRoutine::Current() const {
  return executionStack.empty() ? std::any() : executionStack.back()->Current();
}

void EditorRoutine::Reset() { throw std::logic_error("This Operation Is Not Supported."); }

bool EditorRoutine::Find(const EnumeratorPtr& routine) const {
  return std::find(executionStack.begin(), executionStack.end(), routine) != executionStack.end();
}

}  // namespace qb
