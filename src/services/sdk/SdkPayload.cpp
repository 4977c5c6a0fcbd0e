/*
 * Cuts payload text at its '|' separators and reads numbers from the pieces, returning views that
 * copy nothing and so hold only while the caller's text lives.
 */
#include "services/sdk/SdkPayload.h"

#include <charconv>

namespace qb {

std::vector<std::string_view> SdkPayload::Fields(std::string_view payload) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t bar = payload.find('|'); bar != std::string_view::npos; bar = payload.find('|', start)) {
    fields.push_back(payload.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(payload.substr(start));
  return fields;
}

// With two separators skipped, "a|b|c|d" gives "c|d" and "a|b" gives "".
std::string_view SdkPayload::After(std::string_view payload, int separators) {
  size_t start = 0;
  for (int i = 0; i < separators; ++i) {
    size_t bar = payload.find('|', start);
    if (bar == std::string_view::npos) return {};
    start = bar + 1;
  }
  return payload.substr(start);
}

std::optional<int32_t> SdkPayload::Int(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // from_chars takes a minus but no plus, so the plus is stripped here, and "+-5" is refused
  // before it could read as -5.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12a", a lone "+" and 2147483648 all give none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace qb
