#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace qb::detail {

// The storage behind HashSet and Dictionary. Entries live in an array of slots and iterate in
// slot order. A new entry takes the most recently freed slot when there is one, otherwise the
// next slot never used, so a table that was only added to iterates in insertion order. Clearing
// starts again at the first slot; a set (kRestartWhenEmptied) also does so when its last entry
// is removed. The board rules take "the first" cell of a set and walk sets of cells, so this
// order is behaviour, not an implementation detail: the standard containers cannot give it.
//
// Iterators hold the table and a slot index, so erasing an entry never invalidates an iterator
// to another entry.
template <class Value, class Key, class KeyOf, class Hash, class KeyEqual, bool kRestartWhenEmptied>
class SlotTable {
  struct Slot;

 public:
  template <bool kConst>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<kConst, const Value&, Value&>;
    using pointer = std::conditional_t<kConst, const Value*, Value*>;
    using Table = std::conditional_t<kConst, const SlotTable, SlotTable>;

    Iterator() = default;
    Iterator(Table* table, std::size_t index) : table_(table), index_(index) { SkipFree(); }
    // A mutable iterator converts to a const one.
    template <bool kOther>
      requires(kConst && !kOther)
    Iterator(const Iterator<kOther>& other) : table_(other.table_), index_(other.index_) {}

    reference operator*() const { return *table_->slots_[index_].value; }
    pointer operator->() const { return &*table_->slots_[index_].value; }
    Iterator& operator++() {
      ++index_;
      SkipFree();
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_ && table_ == other.table_; }
    std::size_t SlotIndex() const { return index_; }

   private:
    template <bool>
    friend class Iterator;
    void SkipFree() {
      while (table_ && index_ < table_->slots_.size() && !table_->slots_[index_].value) ++index_;
    }
    Table* table_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, slots_.size()); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, slots_.size()); }

  iterator find(const Key& key) {
    int index = FindIndex(key, HashOf(key));
    return index < 0 ? end() : iterator(this, static_cast<std::size_t>(index));
  }
  const_iterator find(const Key& key) const {
    int index = FindIndex(key, HashOf(key));
    return index < 0 ? end() : const_iterator(this, static_cast<std::size_t>(index));
  }
  bool contains(const Key& key) const { return FindIndex(key, HashOf(key)) >= 0; }
  std::size_t count(const Key& key) const { return contains(key) ? 1 : 0; }

  // Adds an entry built from args when no entry has this key; the bool tells whether it did.
  template <class... Args>
  std::pair<iterator, bool> EmplaceUnique(const Key& key, Args&&... args) {
    std::size_t hash = HashOf(key);
    int found = FindIndex(key, hash);
    if (found >= 0) return {iterator(this, static_cast<std::size_t>(found)), false};
    if (count_ + 1 > buckets_.size()) Rehash(buckets_.empty() ? 8 : buckets_.size() * 2);
    std::size_t index = TakeSlot();
    Slot& slot = slots_[index];
    slot.value.emplace(std::forward<Args>(args)...);
    slot.hash = hash;
    std::size_t bucket = BucketOf(hash);
    slot.next = buckets_[bucket];
    buckets_[bucket] = static_cast<int>(index);
    ++count_;
    return {iterator(this, index), true};
  }

  std::size_t erase(const Key& key) {
    int index = FindIndex(key, HashOf(key));
    if (index < 0) return 0;
    Free(static_cast<std::size_t>(index));
    return 1;
  }
  // Erases the entry at pos and returns the iterator to the entry after it.
  iterator erase(const_iterator pos) {
    std::size_t index = pos.SlotIndex();
    Free(index);
    return iterator(this, index);
  }

  void clear() {
    slots_.clear();
    std::fill(buckets_.begin(), buckets_.end(), -1);
    freeList_ = -1;
    count_ = 0;
  }

  void reserve(std::size_t count) {
    std::size_t buckets = buckets_.empty() ? 8 : buckets_.size();
    while (buckets < count) buckets *= 2;
    if (buckets != buckets_.size()) Rehash(buckets);
    slots_.reserve(count);
  }

 private:
  struct Slot {
    std::optional<Value> value;
    std::size_t hash = 0;
    int next = -1;  // the next slot of the bucket chain when used, of the free list when free

    Slot() = default;
    Slot(const Slot&) = default;
    Slot(Slot&&) = default;
    // Values with a const key cannot be assigned, so a slot is rebuilt instead.
    Slot& operator=(const Slot& other) {
      if (this != &other) {
        value.reset();
        if (other.value) value.emplace(*other.value);
        hash = other.hash;
        next = other.next;
      }
      return *this;
    }
    Slot& operator=(Slot&& other) {
      if (this != &other) {
        value.reset();
        if (other.value) value.emplace(std::move(*other.value));
        hash = other.hash;
        next = other.next;
      }
      return *this;
    }
  };

  std::size_t HashOf(const Key& key) const {
    // Mix the bits: std::hash of integers is the identity, and buckets use the low bits.
    uint64_t h = static_cast<uint64_t>(hash_(key));
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
  }
  std::size_t BucketOf(std::size_t hash) const { return hash & (buckets_.size() - 1); }

  int FindIndex(const Key& key, std::size_t hash) const {
    if (buckets_.empty()) return -1;
    for (int i = buckets_[BucketOf(hash)]; i >= 0; i = slots_[i].next) {
      const Slot& slot = slots_[i];
      if (slot.hash == hash && equal_(KeyOf{}(*slot.value), key)) return i;
    }
    return -1;
  }

  std::size_t TakeSlot() {
    if (freeList_ >= 0) {
      std::size_t index = static_cast<std::size_t>(freeList_);
      freeList_ = slots_[index].next;
      return index;
    }
    slots_.emplace_back();
    return slots_.size() - 1;
  }

  void Free(std::size_t index) {
    Slot& slot = slots_[index];
    int* link = &buckets_[BucketOf(slot.hash)];
    while (*link != static_cast<int>(index)) link = &slots_[*link].next;
    *link = slot.next;
    slot.value.reset();
    --count_;
    if (kRestartWhenEmptied && count_ == 0) {
      clear();
      return;
    }
    slot.next = freeList_;
    freeList_ = static_cast<int>(index);
  }

  void Rehash(std::size_t bucketCount) {
    buckets_.assign(bucketCount, -1);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      Slot& slot = slots_[i];
      if (!slot.value) continue;
      std::size_t bucket = BucketOf(slot.hash);
      slot.next = buckets_[bucket];
      buckets_[bucket] = static_cast<int>(i);
    }
  }

  std::vector<Slot> slots_;   // every slot ever used since the last restart
  std::vector<int> buckets_;  // head slot of each bucket chain, -1 when empty; a power of two long
  int freeList_ = -1;         // the most recently freed slot
  std::size_t count_ = 0;
  [[no_unique_address]] Hash hash_;
  [[no_unique_address]] KeyEqual equal_;
};

}  // namespace qb::detail
