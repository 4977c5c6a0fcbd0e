#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace qb {

class CCNode;

// Every node by its tag, so that a parent finds its child of one tag without walking all its
// children: the play layer holds about 1,100 bubble nodes and looks them up by cell inside
// loops. Nodes join at construction (tag 0), move on every tag change and leave at
// destruction; the parent is checked at lookup time, so reparenting needs no bookkeeping.
// A bucket is a plain array in no particular order and each node keeps its own slot in it, so a
// tag change costs a swap and no hashing of the node, and allocates nothing once the arrays have
// grown (a landing re-tags hundreds of balls), and a lookup reads one contiguous run.
class NodeTagIndex {
 public:
  NodeTagIndex() = delete;

  // The nodes of one tag. A board cell's tag has one node, kept inline, so that looking a
  // ball up by its cell reads no second block; from two nodes on they all live on the heap.
  class Bucket {
   public:
    std::span<CCNode* const> nodes() const { return {data(), size_}; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    CCNode*& operator[](size_t slot) { return data()[slot]; }
    void push_back(CCNode* node);
    void pop_back();

   private:
    CCNode** data() { return size_ <= 1 ? &single_ : heap_.data(); }
    CCNode* const* data() const { return size_ <= 1 ? &single_ : heap_.data(); }
    CCNode* single_ = nullptr;
    // Every node while there are two or more. Below that it is left as it is (growing again
    // refills it), so that its block is kept.
    std::vector<CCNode*> heap_;
    size_t size_ = 0;
  };

  static void Add(CCNode* node, int32_t tag);
  static void Move(CCNode* node, int32_t from, int32_t to);
  static void Remove(CCNode* node, int32_t tag);
  // The nodes with that tag, anywhere; nullptr when there are none.
  static const Bucket* Nodes(int32_t tag);

 private:
  // The bucket of a tag, made when missing. Board cells' tags (tens of thousands, a dense run)
  // and the small markers live in a plain array by tag; other tags in a map.
  static Bucket& BucketOf(int32_t tag);
  // The buckets that BucketOf's one test misses: a sparse tag's, or a dense one past the run
  // made so far. Kept out of line so that BucketOf, run twice by every tag change, stays small.
  [[gnu::noinline]] static Bucket& SlowBucketOf(int32_t tag);
  static constexpr int32_t kFirstDenseTag = -1;
  static constexpr int32_t kDenseTagEnd = 1 << 16;
  static inline constinit std::vector<Bucket> dense_;
  static std::unordered_map<int32_t, Bucket>& Sparse();
  // Takes the node out of its bucket, moving the bucket's last node into its slot.
  static void Unlink(CCNode* node, int32_t tag);
};

}  // namespace qb
