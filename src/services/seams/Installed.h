#pragma once

namespace qb {

// The one implementation of an interface that a higher layer provides to the services (the
// screens their windows, the live events their systems), installed at start-up; tests install
// fakes. None is installed until then, and callers skip what needs a missing one.
template <class Interface>
class Installed {
 public:
  static Interface* Get() { return current_; }
  static void Install(Interface* implementation) { current_ = implementation; }

 private:
  static inline Interface* current_ = nullptr;
};

}  // namespace qb
