#pragma once
#include <string_view>

namespace qb {

class StringExtend {
 public:
  // True only for the empty text: " " is not empty, and neither is a missing text (nullptr).
  static bool Empty(const char* str) { return str != nullptr && *str == '\0'; }
  static bool Empty(std::string_view str) { return str.empty(); }
};

}  // namespace qb
