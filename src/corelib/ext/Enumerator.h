#pragma once
#include <any>
#include <memory>

namespace qb {

// The step-by-step protocol of the editor's routines: MoveNext advances and says whether the
// sequence goes on, Current is the value the last step produced. A value that is itself an
// enumerator (held as std::shared_ptr<Enumerator>) is a nested routine.
class Enumerator {
 public:
  virtual ~Enumerator() = default;
  virtual bool MoveNext() = 0;
  virtual std::any Current() const = 0;
  virtual void Reset() = 0;
};

using EnumeratorPtr = std::shared_ptr<Enumerator>;

}  // namespace qb
