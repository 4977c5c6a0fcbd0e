#pragma once
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

// A run-time table between the members of an enumeration and their names, built once from the
// enumeration's X-macro list. Lookups by value are a binary search over the sorted values.
template <typename E>
class EnumNameTable {
 public:
  using Entry = std::pair<E, std::string_view>;

  EnumNameTable(std::initializer_list<Entry> entries) : byValue_(entries) {
    std::sort(byValue_.begin(), byValue_.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
    for (const Entry& e : byValue_) values_.push_back(e.first);
  }

  std::string_view Name(E value) const {
    auto it = std::lower_bound(byValue_.begin(), byValue_.end(), value,
                               [](const Entry& e, E v) { return e.first < v; });
    return it != byValue_.end() && it->first == value ? it->second : std::string_view();
  }

  std::optional<E> FromName(std::string_view name) const {
    for (const Entry& e : byValue_) {
      if (e.second == name) return e.first;
    }
    return std::nullopt;
  }

  const std::vector<E>& Values() const { return values_; }

 private:
  std::vector<Entry> byValue_;
  std::vector<E> values_;
};

// Formats a member by its name, and a value that names no member as its number.
template <typename E, std::string_view (*NameOf)(E)>
struct NamedEnumFormatter : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(E value, Context& ctx) const {
    std::string_view name = NameOf(value);
    if (name.empty()) return fmt::format_to(ctx.out(), "{}", static_cast<int64_t>(value));
    return fmt::formatter<std::string_view>::format(name, ctx);
  }
};

}  // namespace qb
