#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// String utilities. Format and Combine build their text in one shared buffer, so frequent
// formatting allocates nothing beyond the result once warmed up; neither may be re-entered.
class StringExtention {
 public:
  StringExtention() = delete;

  // Composite formatting: "{0}" is the first argument, "{1}" the second. A format that does not
  // fit its arguments is logged and returned as it stands.
  static std::string Format(std::string_view format, const std::vector<std::string>& args);
  // The strings joined in order, without separators.
  static std::string Combine(const std::vector<std::string>& parts);
  // True when the text is one or more letters, digits or underscores (ASCII).
  static bool IsStringOnlyContainEnglishNumber(std::string_view text);
  // The file name of a path without folders or its last extension ("C:\data\level.bytes" gives
  // "level"); "" for a path without a folder separator or whose last part has no ".".
  static std::string GetFileNamePath(std::string_view path);
  // The part of the path from the first "Assets" on; "" when the path does not contain it.
  static std::string GetAssetPathFromWindowPath(std::string_view path);
};

}  // namespace qb
