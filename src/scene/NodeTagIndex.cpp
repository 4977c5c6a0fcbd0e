#include "scene/NodeTagIndex.h"

namespace qb {

std::unordered_map<int32_t, NodeTagIndex::Bucket>& NodeTagIndex::Buckets() {
  static std::unordered_map<int32_t, Bucket> buckets;
  return buckets;
}

void NodeTagIndex::Add(CCNode* node, int32_t tag) { Buckets()[tag].insert(node); }

void NodeTagIndex::Move(CCNode* node, int32_t from, int32_t to) {
  if (from == to) return;
  Remove(node, from);
  Add(node, to);
}

void NodeTagIndex::Remove(CCNode* node, int32_t tag) {
  auto it = Buckets().find(tag);
  if (it == Buckets().end()) return;
  // Empty buckets stay: tags are board cells and markers, a bounded set that nodes keep
  // coming back to.
  it->second.erase(node);
}

const NodeTagIndex::Bucket* NodeTagIndex::Nodes(int32_t tag) {
  auto it = Buckets().find(tag);
  return it == Buckets().end() ? nullptr : &it->second;
}

}  // namespace qb
