#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 text by code points. Malformed input never throws: a byte that does not start a valid
// sequence reads as one code point of its own value.
class Utf8 {
 public:
  static std::vector<char32_t> Decode(std::string_view text);
  // Appends the encoding of a code point (one above U+10FFFF, or a surrogate, as U+FFFD).
  static void Append(std::string& out, char32_t codePoint);
  // Code points in the text (bytes that do not continue a sequence).
  static int Length(std::string_view text);
  // The byte where the code point of that index starts; the text's size at or past the end.
  static size_t ByteOffset(std::string_view text, int index);
  // The byte after the code point that starts at byte i.
  static size_t Next(std::string_view text, size_t i);
};

}  // namespace engine
