/*
 * Converts between UTF-8 bytes and code points. Next is the single decoder: it reports malformed
 * input through a flag instead of throwing, and IsValid just runs it until that flag drops. Append
 * is the encoder for the opposite direction.
 */
#include "foundation/Utf8.h"

namespace qb {

// The caller must keep i below text.size(), since the lead byte is read unchecked.
uint32_t Utf8::Next(std::string_view text, std::size_t& i, bool& valid) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  valid = true;
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The lead byte's high bits give the number of continuation bytes; a stray continuation byte
  // matches none and gives -1.
  int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  bool complete = extra > 0 && i + static_cast<std::size_t>(extra) < text.size();
  // The mask keeps the lead's 5, 4 or 3 payload bits for 1, 2 or 3 continuation bytes.
  uint32_t cp = complete ? lead & (0x3Fu >> extra) : 0;
  for (int k = 1; complete && k <= extra; ++k) {
    complete = (byte(i + k) & 0xC0) == 0x80;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (!complete) {
    valid = false;
    // Skipping just one byte lets the next call pick up a valid sequence that starts right after
    // it.
    ++i;
    return 0xFFFD;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

bool Utf8::IsValid(std::string_view text) {
  bool valid = true;
  for (std::size_t i = 0; i < text.size() && valid;) Next(text, i, valid);
  return valid;
}

void Utf8::Append(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // For example, U+20AC becomes the bytes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace qb
