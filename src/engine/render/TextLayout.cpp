#include "engine/render/TextLayout.h"

#include <array>
#include <utility>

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
  int i = static_cast<int>(anchor);
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}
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
  return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

Rect TextLayout::Place(Vec2 blockSize, Rect area, TextAnchor anchor) {
  Vec2 f = Fractions(anchor);
  float x = area.x + (area.width - blockSize.x) * f.x;
  float y = area.y + (area.height - blockSize.y) * f.y;
  return {x, y, blockSize.x, blockSize.y};
}

}  // namespace engine
