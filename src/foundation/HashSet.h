#pragma once
#include "foundation/SlotTable.h"

#include <initializer_list>

namespace qb {

// A hash set that iterates in slot order (see SlotTable): insertion order while only added to,
// freed slots refilled last-freed-first, and a fresh start once cleared or emptied.
template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class HashSet {
  struct Identity {
    const T& operator()(const T& value) const { return value; }
  };
  using Table = detail::SlotTable<T, T, Identity, Hash, KeyEqual, true>;

 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = typename Table::const_iterator;  // elements are keys: never changed in place
  using const_iterator = typename Table::const_iterator;

  HashSet() = default;
  HashSet(std::initializer_list<T> values) { insert(values.begin(), values.end()); }
  template <class InputIt>
  HashSet(InputIt first, InputIt last) {
    insert(first, last);
  }

  bool empty() const { return table_.empty(); }
  size_type size() const { return table_.size(); }
  const_iterator begin() const { return table_.begin(); }
  const_iterator end() const { return table_.end(); }

  std::pair<iterator, bool> insert(const T& value) { return table_.EmplaceUnique(value, value); }
  std::pair<iterator, bool> insert(T&& value) {
    const T& key = value;
    return table_.EmplaceUnique(key, std::move(value));
  }
  template <class InputIt>
  void insert(InputIt first, InputIt last) {
    for (; first != last; ++first) insert(*first);
  }

  size_type erase(const T& value) { return table_.erase(value); }
  iterator erase(const_iterator pos) { return table_.erase(pos); }
  void clear() { table_.clear(); }
  void reserve(size_type count) { table_.reserve(count); }

  const_iterator find(const T& value) const { return table_.find(value); }
  bool contains(const T& value) const { return table_.contains(value); }
  size_type count(const T& value) const { return table_.count(value); }

  // Same elements, whatever their order.
  friend bool operator==(const HashSet& a, const HashSet& b) {
    if (a.size() != b.size()) return false;
    for (const T& value : a)
      if (!b.contains(value)) return false;
    return true;
  }

 private:
  Table table_;
};

}  // namespace qb
