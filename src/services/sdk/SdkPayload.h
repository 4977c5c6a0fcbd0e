#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qb {

// Reading the one string of an SDK message: fields separated by '|', numbers in decimal.
class SdkPayload {
 public:
  // Every field, empty ones included: "" is one empty field, "a|" two.
  static std::vector<std::string_view> Fields(std::string_view payload);
  // What follows the first n separators ("" when there are fewer), so a last field may itself
  // hold separators.
  static std::string_view After(std::string_view payload, int separators);
  // A decimal int32 with an optional sign and white space around it; none otherwise.
  static std::optional<int32_t> Int(std::string_view text);
};

}  // namespace qb
