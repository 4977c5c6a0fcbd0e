#include "scene/NodeTagIndex.h"

namespace qb {

std::unordered_map<int32_t, NodeTagIndex::Bucket>& NodeTagIndex::Buckets() {
  static std::unordered_map<int32_t, Bucket> buckets;
  return buckets;
}

std::unordered_map<const CCNode*, size_t>& NodeTagIndex::Slots() {
  static std::unordered_map<const CCNode*, size_t> slots;
  return slots;
}

void NodeTagIndex::Add(CCNode* node, int32_t tag) {
  Bucket& bucket = Buckets()[tag];
  Slots()[node] = bucket.size();
  bucket.push_back(node);
}

void NodeTagIndex::Move(CCNode* node, int32_t from, int32_t to) {
  if (from == to) return;
  auto slot = Slots().find(node);
  if (slot == Slots().end()) return;
  Unlink(slot->second, from);
  Bucket& bucket = Buckets()[to];
  slot->second = bucket.size();
  bucket.push_back(node);
}

void NodeTagIndex::Remove(CCNode* node, int32_t tag) {
  auto slot = Slots().find(node);
  if (slot == Slots().end()) return;
  Unlink(slot->second, tag);
  Slots().erase(slot);
}

void NodeTagIndex::Unlink(size_t slot, int32_t tag) {
  // Empty buckets stay: tags are board cells and markers, a bounded set that nodes keep
  // coming back to.
  Bucket& bucket = Buckets()[tag];
  if (slot >= bucket.size()) return;
  CCNode* last = bucket.back();
  bucket[slot] = last;
  bucket.pop_back();
  if (slot < bucket.size()) Slots()[last] = slot;
}

const NodeTagIndex::Bucket* NodeTagIndex::Nodes(int32_t tag) {
  auto it = Buckets().find(tag);
  return it == Buckets().end() ? nullptr : &it->second;
}

}  // namespace qb
