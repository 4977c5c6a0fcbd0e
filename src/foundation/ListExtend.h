#pragma once
#include "engine/core/Random.h"
#include "foundation/HashSet.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace qb {

// Small list operations used by the board rules, the action runners and the screens. Element
// access on an empty list throws std::out_of_range instead of reading past the end.
class ListExtend {
 public:
  template <class T>
  static bool Empty(const std::vector<T>& list) {
    return list.empty();
  }

  template <class T>
  static const T& Front(const std::vector<T>& list) {
    RequireElements(list.size(), "Front");
    return list.front();
  }
  template <class T>
  static T& Front(std::vector<T>& list) {
    RequireElements(list.size(), "Front");
    return list.front();
  }

  template <class T>
  static const T& Back(const std::vector<T>& list) {
    RequireElements(list.size(), "Back");
    return list.back();
  }
  template <class T>
  static T& Back(std::vector<T>& list) {
    RequireElements(list.size(), "Back");
    return list.back();
  }

  template <class T>
  static void Pop_Back(std::vector<T>& list) {
    RequireElements(list.size(), "Pop_Back");
    list.pop_back();
  }

  template <class T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    return list;
  }

  // Drops elements from the end, then appends value until the list holds count elements.
  template <class T>
  static void Resize(std::vector<T>& list, int count, const T& value) {
    if (count < 0) throw std::out_of_range("ListExtend::Resize: negative count");
    list.resize(static_cast<std::size_t>(count), value);
  }
  template <class T>
  static void Resize(std::vector<T>& list, int count) {
    Resize(list, count, T{});
  }

  // Keeps the first occurrence of each value, in the order of first occurrence.
  template <class T>
  static void Unique(std::vector<T>& list) {
    HashSet<T> seen(list.begin(), list.end());
    list.assign(seen.begin(), seen.end());
  }

  // An element at an index drawn from the engine's global random range [0, count).
  template <class T>
  static const T& RandomValue(const std::vector<T>& list) {
    RequireElements(list.size(), "RandomValue");
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

 private:
  static void RequireElements(std::size_t size, const char* operation) {
    if (size == 0) throw std::out_of_range(std::string("ListExtend::") + operation + ": empty list");
  }
};

}  // namespace qb
