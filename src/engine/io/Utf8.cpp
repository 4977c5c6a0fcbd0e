/*
 * Converts between UTF-8 bytes and code points. Decode checks a lead byte and its continuation
 * bytes before combining them, while Length, ByteOffset and Next only tell continuation bytes from
 * others, so they move through text without decoding it.
 */
#include "engine/io/Utf8.h"

namespace engine {

namespace {
bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence a lead byte starts (1 for a byte that starts none).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  // 0xC0 and 0xC1 could only start overlong two-byte forms, so they fall through to 1.
  if (lead >= 0xC2) return 2;
  return 1;
}
}  // namespace

std::vector<char32_t> Utf8::Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t n = SequenceLength(lead);
    // The size test keeps a sequence cut off by the end of the text from being read past it.
    bool whole = n > 1 && i + n <= text.size();
    for (size_t k = 1; whole && k < n; ++k) whole = Continues(static_cast<unsigned char>(text[i + k]));
    if (!whole) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits, 0x0F for n = 3, so E2 82 AC gives 0x2, then 0x82,
    // then 0x20AC.
    char32_t cp = lead & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int Utf8::Length(std::string_view text) {
  int count = 0;
  for (char c : text)
    if (!Continues(static_cast<unsigned char>(c))) ++count;
  return count;
}

size_t Utf8::ByteOffset(std::string_view text, int index) {
  size_t i = 0;
  for (int n = 0; n < index && i < text.size(); ++n) i = Next(text, i);
  return i;
}

size_t Utf8::Next(std::string_view text, size_t i) {
  // Steps at least one byte, so a caller's loop advances even from a stray continuation byte.
  ++i;
  while (i < text.size() && Continues(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

}  // namespace engine
