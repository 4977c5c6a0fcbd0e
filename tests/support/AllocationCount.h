#pragma once
// Counts the heap allocations of this thread while counting is on, by replacing the global
// operator new. Include it in one file of a test program only; the address sanitizer owns
// operator new, so under it nothing is replaced and QB_COUNTS_ALLOCATIONS stays undefined.
#ifndef __SANITIZE_ADDRESS__
#define QB_COUNTS_ALLOCATIONS 1

#include <cstdlib>
#include <new>

namespace testsupport {

class AllocationCount {
 public:
  static void Start() {
    count_ = 0;
    counting_ = true;
  }
  // Stops counting and gives the allocations since Start.
  static int Stop() {
    counting_ = false;
    return count_;
  }
  static void Note() {
    if (counting_) ++count_;
  }

 private:
  static inline thread_local bool counting_ = false;
  static inline thread_local int count_ = 0;
};

}  // namespace testsupport

// Replacements of the global allocation functions over malloc and free; GCC cannot see that
// they pair up once they are inlined into callers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  testsupport::AllocationCount::Note();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

#endif  // __SANITIZE_ADDRESS__
