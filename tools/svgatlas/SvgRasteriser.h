#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace qb::svgatlas {

// Draws one SVG file with librsvg and cairo at a scale of its own size (width and height in
// pixels, at 96 dpi): one SVG user unit is one design pixel at scale 1.
class SvgRasteriser {
 public:
  // Straight RGBA, or nullopt with error saying why (unreadable or malformed file, no size,
  // a size too large, a drawing librsvg refuses).
  static std::optional<engine::Bitmap> Rasterise(const std::filesystem::path& svg, double scale, std::string& error);
};

}  // namespace qb::svgatlas
