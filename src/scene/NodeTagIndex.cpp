/*
 * Files nodes in buckets by tag and removes them in constant time through the slot number each
 * node stores. Add writes _tagSlot before appending, Unlink uses it to fill the gap with the last
 * node, and Remove resets it to kNoTagSlot, after which Move and Remove do nothing. Growing the
 * dense array can move its buckets, so a bucket pointer must not be kept across an Add or Move.
 */
#include "scene/NodeTagIndex.h"

#include "scene/CCNode.h"

namespace qb {

void NodeTagIndex::Bucket::push_back(CCNode* node) {
  if (size_ == 0) {
    single_ = node;
  } else {
    // The heap may still hold old pointers from an earlier growth, so it restarts from the inline
    // node.
    if (size_ == 1) heap_.assign(1, single_);
    heap_.push_back(node);
  }
  ++size_;
}

void NodeTagIndex::Bucket::pop_back() {
  --size_;
  if (size_ == 1) {
    // The front is the survivor, as Unlink has already moved the last node into the freed slot.
    single_ = heap_.front();
  } else if (size_ > 1) {
    heap_.pop_back();
  }
}

std::unordered_map<int32_t, NodeTagIndex::Bucket>& NodeTagIndex::Sparse() {
  static std::unordered_map<int32_t, Bucket> buckets;
  return buckets;
}

NodeTagIndex::Bucket& NodeTagIndex::BucketOf(int32_t tag) {
  // A tag below the dense run wraps to a large index, so one test serves both ends.
  auto index = static_cast<size_t>(static_cast<int64_t>(tag) - kFirstDenseTag);
  if (index < dense_.size()) return dense_[index];
  return SlowBucketOf(tag);
}

NodeTagIndex::Bucket& NodeTagIndex::SlowBucketOf(int32_t tag) {
  if (tag < kFirstDenseTag || tag >= kDenseTagEnd) return Sparse()[tag];
  // A dense tag gets here only past the current end, so this only grows: tag 500 makes 502
  // buckets, for tags -1 to 500.
  dense_.resize(static_cast<size_t>(tag - kFirstDenseTag) + 1);
  return dense_.back();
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
  CCNode* last = bucket[bucket.size() - 1];
  bucket[slot] = last;
  last->_tagSlot = slot;
  bucket.pop_back();
}

const NodeTagIndex::Bucket* NodeTagIndex::Nodes(int32_t tag) {
  if (tag < kFirstDenseTag || tag >= kDenseTagEnd) {
    auto it = Sparse().find(tag);
    // A bucket emptied earlier is still returned, so callers must expect size 0 as well as
    // nullptr.
    return it == Sparse().end() ? nullptr : &it->second;
  }
  auto index = static_cast<size_t>(tag - kFirstDenseTag);
  return index < dense_.size() ? &dense_[index] : nullptr;
}

}  // namespace qb
