#pragma once
#include "foundation/pelkit/CustomJSONObject.h"

#include <string>
#include <string_view>

namespace qb::PelKit {

// A lenient JSON reader and a compact writer. The reader accepts line comments ("#" or "/" up to
// the end of the line), missing and extra commas, and ignores text after the top-level value.
// Syntax errors throw std::runtime_error "Invalid JSON: (line:column) snippet", or give none
// when omitError is set; a malformed number or \u escape throws std::invalid_argument in both
// modes.
class CustomJSON {
 public:
  static CustomJSONPtr Deserialize(std::string_view jsonString, bool omitError = true);
  static std::string Serialize(const CustomJSONPtr& obj, bool toUnicodeString = true);
  static std::string Serialize(const CustomJSONObject::Value& obj, bool toUnicodeString = true);

  class Parser {
   public:
    static CustomJSONPtr Parse(std::string_view jsonString, bool omitError = true);
  };

  // Writes with no white space; with toUnicodeString every character outside printable ASCII
  // is written as \u and four lowercase hexadecimal digits.
  class Serializer {
   public:
    static std::string Serialize(const CustomJSONPtr& obj, bool toUnicodeString = true);
    static std::string Serialize(const CustomJSONObject::Value& obj, bool toUnicodeString = true);
  };
};

}  // namespace qb::PelKit
