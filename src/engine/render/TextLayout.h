#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Where a block of text sits in its area (UI text) or on its origin (world text).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// How the lines of a block line up with each other.
enum class TextAlignment { Left, Center, Right };

class TextMeasurer;

class TextLayout {
 public:
  // "UpperLeft" ... "LowerRight"; unknown names give fallback.
  static TextAnchor AnchorNamed(std::string_view name, TextAnchor fallback);
  static TextAlignment AlignmentNamed(std::string_view name, TextAlignment fallback);
  // The horizontal part of an anchor as a line alignment.
  static TextAlignment AlignmentOf(TextAnchor anchor);
  // The rectangle of a block of the given size placed in area by anchor (y up). A zero-sized
  // area places the block's anchor point on the area's position.
  static Rect Place(Vec2 blockSize, Rect area, TextAnchor anchor);
  // The lines of text at a font size: split at '\n' and, when maxWidth > 0, wrapped between
  // words so that each line fits maxWidth (a word wider than that breaks between characters).
  // The lines are views into text; the spaces where a line wraps are left out.
  static std::vector<std::string_view> Wrap(std::string_view text, int fontSize, float maxWidth,
                                            const TextMeasurer& measurer);
};

}  // namespace engine
