/*
 * Turns numbers, progress and times into short display texts and reads integers and JSON without
 * letting bad input out as an exception. The methods share no state and can be called in any
 * order.
 */
#include "foundation/pelkit/StringUtil.h"

#include "engine/core/Random.h"
#include "foundation/Utf8.h"
#include "foundation/pelkit/CustomJSON.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <exception>

namespace qb::PelKit {

int StringUtil::TryParseString(std::string_view value, int def) {
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
  // from_chars accepts a minus sign but no plus sign, so the plus is dropped first.
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  int result = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
  // Requiring the end of the text rejects "12a"; a number too large for int also gives def.
  return error == std::errc() && end == value.data() + value.size() && !value.empty() ? result : def;
}

std::string StringUtil::FormatXNum(int num) { return fmt::format("X{}", num); }

std::string StringUtil::FormatNum(int num, int figureLimit) {
  if (num < 0 || figureLimit <= 0) return std::to_string(num);
  // In 64 bits: a limit of ten digits or more holds every 32-bit number.
  if (figureLimit < 10) {
    int64_t limit = 1;
    for (int i = 0; i < figureLimit; ++i) limit *= 10;
    // With figureLimit 3 the limit is 1000: 999 stays "999" and 1000 becomes "999+".
    if (num >= limit) return std::to_string(limit - 1) + "+";
  }
  std::string digits = std::to_string(num);
  // Works from the right so that earlier commas don't shift later places: 1234567 becomes
  // "1234,567", then "1,234,567".
  for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string StringUtil::FormatString(std::string_view value, int figureLimit) {
  // Characters, not bytes.
  std::size_t length = 0, cut = 0;
  bool valid = true;
  for (std::size_t i = 0; i < value.size(); ++length) {
    // Remembers the byte where the kept part ends: a limit of 5 on "abcdefg" keeps two characters
    // and gives "ab...".
    if (static_cast<int>(length) == figureLimit - 3) cut = i;
    Utf8::Next(value, i, valid);
  }
  if (figureLimit >= static_cast<int>(length)) return std::string(value);
  if (figureLimit > 3) return fmt::format("{}...", value.substr(0, cut));
  return "...";
}

std::string StringUtil::ProgressString(float progress) {
  // Truncates, so 0.999 shows "99%".
  return fmt::format("{}%", static_cast<int>(std::trunc(progress * 100)));
}

std::string StringUtil::FormatTime(int time) {
  int hours = time >= 3600 ? time / 3600 : 0;
  // Drops the whole hours before the minutes are taken: 3725 leaves 125, which gives "01:02:05".
  time %= 3600;
  int minutes = time >= 60 ? time / 60 : 0;
  int seconds = time % 60;
  std::string text = hours > 0 ? fmt::format("{:02}:", hours) : "";
  return text + fmt::format("{:02}:{:02}", minutes, seconds);
}

CustomJSONPtr StringUtil::DeserializeFromStringToMTJson(std::string_view value) {
  if (value.empty()) return nullptr;
  try {
    return CustomJSON::Parser::Parse(value, true);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::optional<std::string> StringUtil::GetRandomValue(std::span<const std::string> values) {
  // An empty span has no entry that a drawn index could name.
  if (values.empty()) return std::nullopt;
  return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
}

}  // namespace qb::PelKit
