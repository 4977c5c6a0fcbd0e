/*
 * Gives a SlotTable of key and value pairs the interface of a standard map. Additions all pass
 * through try_emplace, which leaves the value of a present key alone; operator[], insert and
 * insert_or_assign differ only in what they do with its result. Lookup, removal and iteration go
 * straight to the table.
 */
#pragma once
#include "foundation/SlotTable.h"

#include <initializer_list>
#include <stdexcept>
#include <tuple>

namespace qb {

// A hash map that iterates in slot order (see SlotTable): insertion order while only added to,
// freed slots refilled last-freed-first, and a fresh start once cleared. Unlike the set, removing
// the last entry does not restart it.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class Dictionary {
  // Tells the table which part of an entry is its key. The key is const inside the pair, so code
  // holding an iterator can change the value but not the key.
  struct First {
    const K& operator()(const std::pair<const K, V>& entry) const { return entry.first; }
  };
  using Table = detail::SlotTable<std::pair<const K, V>, K, First, Hash, KeyEqual, false>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;
  using iterator = typename Table::iterator;
  using const_iterator = typename Table::const_iterator;

  Dictionary() = default;
  Dictionary(std::initializer_list<std::pair<K, V>> entries) {
    // A key repeated in the list keeps its last value: {{1, a}, {1, b}} ends as one entry holding
    // b.
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }

  bool empty() const { return table_.empty(); }
  size_type size() const { return table_.size(); }
  iterator begin() { return table_.begin(); }
  iterator end() { return table_.end(); }
  const_iterator begin() const { return table_.begin(); }
  const_iterator end() const { return table_.end(); }

  // The value of key, default-made and added when absent.
  V& operator[](const K& key) { return try_emplace(key).first->second; }
  V& at(const K& key) {
    auto it = find(key);
    if (it == end()) ThrowMissing();
    return it->second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == end()) ThrowMissing();
    return it->second;
  }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    // Builds key and value in place from references, so the value need not be copyable or movable
    // for this step. With no further arguments the value is value-initialized, which makes a
    // number 0.
    return table_.EmplaceUnique(key, std::piecewise_construct, std::forward_as_tuple(key),
                                std::forward_as_tuple(std::forward<Args>(args)...));
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    auto result = try_emplace(key, std::forward<M>(value));
    // Runs only when the key was already there; for a new key, the first forward has already
    // handed the value to the entry.
    if (!result.second) result.first->second = std::forward<M>(value);
    return result;
  }

  size_type erase(const K& key) { return table_.erase(key); }
  iterator erase(const_iterator pos) { return table_.erase(pos); }
  void clear() { table_.clear(); }
  void reserve(size_type count) { table_.reserve(count); }

  iterator find(const K& key) { return table_.find(key); }
  const_iterator find(const K& key) const { return table_.find(key); }
  bool contains(const K& key) const { return table_.contains(key); }
  size_type count(const K& key) const { return table_.count(key); }

 private:
  [[noreturn]] static void ThrowMissing() { throw std::out_of_range("Dictionary::at: key not present"); }

  Table table_;
};

}  // namespace qb
