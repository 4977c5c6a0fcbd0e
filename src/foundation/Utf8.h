#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qb {

// UTF-8 decoding and encoding for the readers and writers of outside text.
class Utf8 {
 public:
  // Decodes the sequence at text[i] and moves i past it. A malformed byte is passed over alone
  // and reads as U+FFFD, with valid set false.
  static uint32_t Next(std::string_view text, std::size_t& i, bool& valid);
  static bool IsValid(std::string_view text);
  static void Append(std::string& out, uint32_t codePoint);
};

}  // namespace qb
