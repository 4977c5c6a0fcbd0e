#include "scene/NodeTagIndex.h"

#include "scene/CCNode.h"

namespace qb {

std::vector<NodeTagIndex::Bucket>& NodeTagIndex::Dense() {
  static std::vector<Bucket> buckets;
  return buckets;
}

std::unordered_map<int32_t, NodeTagIndex::Bucket>& NodeTagIndex::Sparse() {
  static std::unordered_map<int32_t, Bucket> buckets;
  return buckets;
}

NodeTagIndex::Bucket& NodeTagIndex::BucketOf(int32_t tag) {
  if (tag < kFirstDenseTag || tag >= kDenseTagEnd) return Sparse()[tag];
  std::vector<Bucket>& dense = Dense();
  auto index = static_cast<size_t>(tag - kFirstDenseTag);
  if (index >= dense.size()) dense.resize(index + 1);
  return dense[index];
}

void NodeTagIndex::Add(CCNode* node, int32_t tag) {
  Bucket& bucket = BucketOf(tag);
  node->_tagSlot = bucket.size();
  bucket.push_back(node);
}

void NodeTagIndex::Move(CCNode* node, int32_t from, int32_t to) {
  if (from == to || node->_tagSlot == CCNode::kNoTagSlot) return;
  Unlink(node, from);
  Add(node, to);
}

void NodeTagIndex::Remove(CCNode* node, int32_t tag) {
  if (node->_tagSlot == CCNode::kNoTagSlot) return;
  Unlink(node, tag);
  node->_tagSlot = CCNode::kNoTagSlot;
}

void NodeTagIndex::Unlink(CCNode* node, int32_t tag) {
  // Empty buckets stay: tags are board cells and markers, a bounded set that nodes keep
  // coming back to.
  Bucket& bucket = BucketOf(tag);
  size_t slot = node->_tagSlot;
  if (slot >= bucket.size() || bucket[slot] != node) return;
  CCNode* last = bucket.back();
  bucket[slot] = last;
  last->_tagSlot = slot;
  bucket.pop_back();
}

const NodeTagIndex::Bucket* NodeTagIndex::Nodes(int32_t tag) {
  if (tag < kFirstDenseTag || tag >= kDenseTagEnd) {
    auto it = Sparse().find(tag);
    return it == Sparse().end() ? nullptr : &it->second;
  }
  const std::vector<Bucket>& dense = Dense();
  auto index = static_cast<size_t>(tag - kFirstDenseTag);
  return index < dense.size() ? &dense[index] : nullptr;
}

}  // namespace qb
