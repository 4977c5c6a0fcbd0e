#pragma once
#include "engine/core/Random.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb::PelKit {

// Enumeration lookup by name and partial shuffles. C++ enumerations carry no names, so callers
// pass the member table (name and value, in ascending value order).
class DataUtil {
 public:
  template <class E>
  using Members = std::span<const std::pair<std::string_view, E>>;

  // The first member whose name matches (letter case ignored when asked); none otherwise.
  template <class E>
  static std::optional<E> GetEnum(Members<E> members, std::string_view value, bool ignoreCase) {
    for (const auto& [name, member] : members)
      if (ignoreCase ? EqualsIgnoreCase(name, value) : name == value) return member;
    return std::nullopt;
  }

  // The member named value, letter case ignored; an unknown name throws std::invalid_argument.
  template <class E>
  static E ParseEnum(Members<E> members, std::string_view value) {
    if (auto member = GetEnum(members, value, true)) return *member;
    throw std::invalid_argument("DataUtil::ParseEnum: no member named " + std::string(value));
  }

  // For i from begin to end (lowered to the last index), swaps element i with one drawn from the
  // engine's global range [begin, end). Fewer than two elements, or begin past the end, leave
  // the elements alone; a negative begin throws std::out_of_range.
  template <class T>
  static void ShuffleArray(std::span<T> arr, int begin, int end) {
    int length = static_cast<int>(arr.size());
    if (begin < 0) throw std::out_of_range("DataUtil::ShuffleArray: negative begin");
    if (length < 2 || begin >= length) return;
    end = std::min(end, length - 1);
    for (int i = begin; i <= end; ++i) std::swap(arr[i], arr[engine::Random::Range(begin, end)]);
  }
  template <class T>
  static void ShuffleList(std::vector<T>& list, int begin, int end) {
    ShuffleArray(std::span<T>(list), begin, end);
  }

 private:
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
  }
};

}  // namespace qb::PelKit
