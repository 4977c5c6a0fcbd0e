/*
 * Measures text through the installed measurer, or by a rough estimate from line count and longest
 * line when none is installed. The installed pointer is not owned, so it must stay valid until
 * another or nullptr replaces it.
 */
#include "engine/render/TextMeasurer.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Utf8.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
class EstimatedText final : public TextMeasurer {
 public:
  Vec2 Measure(std::string_view utf8, int pixelSize) const override { return Estimate(utf8, pixelSize); }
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

void TextMeasurer::Install(const TextMeasurer* measurer) {
  Installed() = measurer;
  LayoutRebuilder::NoteChange();  // every text may measure otherwise now
}

Vec2 TextMeasurer::Estimate(std::string_view utf8, int pixelSize) {
  if (utf8.empty() || pixelSize <= 0) return {};
  auto lines = Lines(utf8);
  int widest = 0;
  for (std::string_view line : lines) widest = std::max(widest, CodePoints(line));
  // Line height is rounded up before multiplying: two lines of at most 3 code points at size 10
  // give 17 by 24.
  return {std::ceil(widest * 0.56f * pixelSize), static_cast<float>(lines.size()) * std::ceil(1.17f * pixelSize)};
}

// Returns at least one line: empty text gives one empty view, and "a\n" gives "a" and an empty
// one.
std::vector<std::string_view> TextMeasurer::Lines(std::string_view utf8) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(utf8.substr(start));
      return lines;
    }
    lines.push_back(utf8.substr(start, end - start));
    start = end + 1;
  }
}

int TextMeasurer::CodePoints(std::string_view utf8) { return Utf8::Length(utf8); }

}  // namespace engine
