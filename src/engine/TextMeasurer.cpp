/*
 * Measures text with the installed measurer, or with a built-in estimate based on code point
 * counts when none is installed.
 */
#include "engine/TextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
class EstimatedText final : public TextMeasurer {
 public:
  Vec2 Measure(std::string_view utf8, int pixelSize) const override {
    if (utf8.empty() || pixelSize <= 0) return {};
    int lines = 0, widest = 0;
    size_t start = 0;
    // The <= lets a trailing newline count as an empty last line: "ab\n" at size 10 has two lines,
    // 12 wide (11.2 rounded up) and 24 high.
    while (start <= utf8.size()) {
      size_t end = utf8.find('\n', start);
      if (end == std::string_view::npos) end = utf8.size();
      widest = std::max(widest, CodePoints(utf8.substr(start, end - start)));
      ++lines;
      start = end + 1;
    }
    return {std::ceil(widest * 0.56f * pixelSize), lines * std::ceil(1.17f * pixelSize)};
  }
};

const TextMeasurer*& Installed() {
  static const TextMeasurer* installed = nullptr;
  return installed;
}
}  // namespace

const TextMeasurer& TextMeasurer::Current() {
  static const EstimatedText estimate;
  return Installed() ? *Installed() : estimate;
}

// Only the pointer is kept, so the measurer must outlive its use; nullptr brings the estimate
// back.
void TextMeasurer::Install(const TextMeasurer* measurer) { Installed() = measurer; }

int TextMeasurer::CodePoints(std::string_view utf8) {
  int count = 0;
  // Bytes of the form 10xxxxxx continue a character, so only the others are counted.
  for (unsigned char ch : utf8)
    if ((ch & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace engine
