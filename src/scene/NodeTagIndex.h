#pragma once
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace qb {

class CCNode;

// Every node by its tag, so that a parent finds its child of one tag without walking all its
// children: the play layer holds about 1,100 bubble nodes and looks them up by cell inside
// loops. Nodes join at construction (tag 0), move on every tag change and leave at
// destruction; the parent is checked at lookup time, so reparenting needs no bookkeeping.
class NodeTagIndex {
 public:
  NodeTagIndex() = delete;

  using Bucket = std::unordered_set<CCNode*>;

  static void Add(CCNode* node, int32_t tag);
  static void Move(CCNode* node, int32_t from, int32_t to);
  static void Remove(CCNode* node, int32_t tag);
  // The nodes with that tag, anywhere; nullptr when there are none.
  static const Bucket* Nodes(int32_t tag);

 private:
  static std::unordered_map<int32_t, Bucket>& Buckets();
};

}  // namespace qb
