#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Measures laid-out text for layout and drawing. The SDL_ttf backend installs the real font;
// until then (plain headless runs) an estimate from the character count stands in, so layout
// code never depends on a backend being present.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width and height in pixels of UTF-8 text at a font size in pixels, lines split at '\n'.
  // Empty text measures (0, 0).
  virtual Vec2 Measure(std::string_view utf8, int pixelSize) const = 0;

  // The installed measurer, else the estimate.
  static const TextMeasurer& Current();
  // nullptr restores the estimate; the caller keeps the measurer alive while installed.
  static void Install(const TextMeasurer* measurer);
  // The estimate from the character count (what stands in without a font).
  static Vec2 Estimate(std::string_view utf8, int pixelSize);
  // The text's lines, split at '\n' ("a\n" has two lines, the second empty).
  static std::vector<std::string_view> Lines(std::string_view utf8);
  // Code points of UTF-8 text (malformed bytes count one each).
  static int CodePoints(std::string_view utf8);
};

}  // namespace engine
