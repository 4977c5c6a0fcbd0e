#pragma once
#include "foundation/pelkit/CustomJSONObject.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qb::PelKit {

// Number, text, progress and time formatting and a tolerant JSON read.
class StringUtil {
 public:
  static int TryParseString(std::string_view value, int def);
  static std::string FormatXNum(int num);
  // Digits grouped by "," below 10^figureLimit, else 10^figureLimit - 1 and "+"; plain for a
  // negative number or limit.
  static std::string FormatNum(int num, int figureLimit);
  // Cut to figureLimit characters, the last three of them "...".
  static std::string FormatString(std::string_view value, int figureLimit);
  static std::string ProgressString(float progress);
  // "mm:ss", with "hh:" in front once there are hours.
  static std::string FormatTime(int time);
  // None for an empty text or one that does not read.
  static CustomJSONPtr DeserializeFromStringToMTJson(std::string_view value);
  static std::optional<std::string> GetRandomValue(std::span<const std::string> values);
};

}  // namespace qb::PelKit
