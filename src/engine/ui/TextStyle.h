#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// A label's look beside its font: the fill colour and an outline of a colour and a width (in
// the label's canvas units) drawn round the glyphs. Presets are named in the document
// "UI/TextStyles":
//   { "title_normal": { "fill": "#fff6d8", "outline": "#8a4a12", "outlineWidth": 3 }, ... }
// (every member optional: white fill, no outline). A label names its preset in its "style"
// field or switches it at run time (Text::SetStyle).
struct TextStyle {
  Color fill = Color::White();
  Color outline = Color::Clear();
  float outlineWidth = 0;

  bool operator==(const TextStyle&) const = default;

  // The preset of that name from "UI/TextStyles" (read once; Reload reads it again); none when
  // the document or the name is missing (logged once per name) or a member is malformed.
  static const TextStyle* Find(std::string_view name);
  static void Reload();
};

}  // namespace engine
