#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace qb {

// An allocator that keeps the single-object blocks it is given back and hands them out again,
// for objects made and dropped by the hundred each frame (a big fall queues a record per ball,
// for a few frames each). Up to kKept blocks per type wait for reuse; the rest, and arrays, go
// to the heap. The kept list is never destroyed, so an object that outlives the others at exit
// can still return its block.
template <class T>
class RecycledBlocks {
 public:
  using value_type = T;
  static constexpr size_t kKept = 4096;

  RecycledBlocks() = default;
  template <class U>
  RecycledBlocks(const RecycledBlocks<U>&) {}  // NOLINT: rebinding, as allocators do

  T* allocate(size_t n) {
    std::vector<T*>& kept = Kept();
    if (n != 1 || kept.empty()) return std::allocator<T>().allocate(n);
    T* block = kept.back();
    kept.pop_back();
    return block;
  }
  void deallocate(T* block, size_t n) {
    std::vector<T*>& kept = Kept();
    if (n != 1 || kept.size() >= kKept) return std::allocator<T>().deallocate(block, n);
    kept.push_back(block);
  }
  // Blocks waiting for reuse.
  static size_t KeptCount() { return Kept().size(); }

  template <class U>
  bool operator==(const RecycledBlocks<U>&) const {
    return true;
  }

 private:
  static std::vector<T*>& Kept() {
    static auto* kept = new std::vector<T*>();
    return *kept;
  }
};

}  // namespace qb
