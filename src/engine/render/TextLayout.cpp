/*
 * Breaks text into lines by measuring ever longer prefixes, and places a finished block by sharing
 * out the space left in its area. Wrap splits at newlines first; Wrapper then fills each line
 * greedily, cutting at a space where it can and between characters where it must. The anchor
 * arithmetic relies on the enum's order, three columns by three rows.
 */
#include "engine/render/TextLayout.h"

#include <array>
#include <utility>

#include "engine/io/Utf8.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

namespace {
constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kAnchors = {{
    {"UpperLeft", TextAnchor::UpperLeft},   {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},   {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
}};

// 0, 0.5 or 1 across and down the area.
Vec2 Fractions(TextAnchor anchor) {
  // The enum runs row by row from the top, with y up: MiddleRight is 5, so column 2 and row 1 give
  // (1, 0.5).
  int i = static_cast<int>(anchor);
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}
// Breaks one line (no '\n') into views that fit maxWidth.
class Wrapper {
 public:
  Wrapper(int fontSize, float maxWidth, const TextMeasurer& measurer)
      : fontSize_(fontSize), maxWidth_(maxWidth), measurer_(measurer) {}

  void Paragraph(std::string_view text, std::vector<std::string_view>& out) const {
    size_t start = 0;
    while (true) {
      std::string_view rest = text.substr(start);
      if (Fits(rest)) {
        out.push_back(rest);
        return;
      }
      size_t end = LastBreakThatFits(rest);
      if (end == 0) end = LastCharacterThatFits(rest);
      // The view loses its trailing spaces, but start moves by the untrimmed end and then past
      // further spaces. For "aa bb" with room for two characters, "aa" is emitted, start goes from
      // 2 to 3, and "bb" follows.
      out.push_back(rest.substr(0, TrimEnd(rest, end)));
      start += end;
      while (start < text.size() && text[start] == ' ') ++start;
      if (start >= text.size()) return;
    }
  }

 private:
  bool Fits(std::string_view s) const { return measurer_.Measure(s, fontSize_).x <= maxWidth_; }
  // The end of the longest run of whole words that fits; 0 when not even the first word does.
  size_t LastBreakThatFits(std::string_view s) const {
    size_t best = 0;
    // Starts at 1, since a break at 0 would take nothing. In a run of spaces only the first
    // counts, and the search stops at the first prefix too wide, taking longer ones to be no
    // narrower.
    for (size_t i = s.find(' ', 1); i != std::string_view::npos; i = s.find(' ', i + 1)) {
      if (s[i - 1] == ' ') continue;
      if (!Fits(s.substr(0, i))) break;
      best = i;
    }
    return best;
  }
  // At least one character, so that the wrap always moves on.
  size_t LastCharacterThatFits(std::string_view s) const {
    // The first character is taken unmeasured, even if it is wider than the line.
    size_t end = Utf8::Next(s, 0);
    for (size_t next = Utf8::Next(s, end); end < s.size() && Fits(s.substr(0, next)); next = Utf8::Next(s, next))
      end = next;
    return end;
  }
  static size_t TrimEnd(std::string_view s, size_t end) {
    while (end > 0 && s[end - 1] == ' ') --end;
    return end;
  }

  int fontSize_;
  float maxWidth_;
  const TextMeasurer& measurer_;
};
}  // namespace

TextAnchor TextLayout::AnchorNamed(std::string_view name, TextAnchor fallback) {
  for (const auto& [n, a] : kAnchors)
    if (n == name) return a;
  return fallback;
}

TextAlignment TextLayout::AlignmentNamed(std::string_view name, TextAlignment fallback) {
  if (name == "Left") return TextAlignment::Left;
  if (name == "Center") return TextAlignment::Center;
  if (name == "Right") return TextAlignment::Right;
  return fallback;
}

TextAlignment TextLayout::AlignmentOf(TextAnchor anchor) {
  // The remainder is the column: LowerCenter is 7, which gives 1, Center.
  return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

Rect TextLayout::Place(Vec2 blockSize, Rect area, TextAnchor anchor) {
  Vec2 f = Fractions(anchor);
  // A centred block 40 wide in an area 100 wide starts 30 in; one wider than the area overhangs
  // it.
  float x = area.x + (area.width - blockSize.x) * f.x;
  float y = area.y + (area.height - blockSize.y) * f.y;
  return {x, y, blockSize.x, blockSize.y};
}

std::vector<std::string_view> TextLayout::Wrap(std::string_view text, int fontSize, float maxWidth,
                                               const TextMeasurer& measurer) {
  std::vector<std::string_view> lines = TextMeasurer::Lines(text);
  if (maxWidth <= 0) return lines;
  std::vector<std::string_view> wrapped;
  Wrapper wrapper(fontSize, maxWidth, measurer);
  for (std::string_view line : lines) wrapper.Paragraph(line, wrapped);
  return wrapped;
}

}  // namespace engine
