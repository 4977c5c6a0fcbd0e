#pragma once
#include <vector>

#include "corelib/ext/Enumerator.h"

namespace qb {

// Runs a routine and the routines it yields, one step per MoveNext: a yielded enumerator runs
// next (it is pushed), and a finished one hands back to the routine below it. Reset is refused
// with std::logic_error("This Operation Is Not Supported."). A runner made without a
// routine is finished at once.
class EditorRoutine : public Enumerator {
 public:
  explicit EditorRoutine(EnumeratorPtr routine);

  bool MoveNext() override;
  // The top routine's current value.
  std::any Current() const override;
  void Reset() override;

  // Whether the enumerator is on the runner's stack.
  bool Find(const EnumeratorPtr& routine) const;

 private:
  std::vector<EnumeratorPtr> executionStack;
};

}  // namespace qb
