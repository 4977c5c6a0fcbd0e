#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace qb::svgatlas {

// What a sprite carries besides its pixels, in output pixels.
struct SpriteSettings {
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Sprite::Border border;
};

// An atlas folder's optional "atlas.json":
//   { "scale": 1,
//     "sprites": { "button_*": { "border": { "left": 36, "bottom": 40, "right": 36, "top": 40 } },
//                  "slider_handle": { "pivot": [0.5, 0.5] },
//                  "panel_inset": { "border": 24 } } }
// "scale" is output pixels per SVG unit (default 1; sprites keep their size in the game, so 2 only
// makes them sharper). Keys of "sprites" are sprite names or patterns with '*'; a sprite takes
// its own entry, else the longest pattern it matches. Borders are SVG units: one number for all
// four sides or an object of "left", "bottom", "right", "top" (missing sides 0). Pivots are
// normalised from the bottom-left, (0.5, 0.5) by default.
class AtlasConfig {
 public:
  static constexpr double kMaxScale = 8;

  // nullopt, with error saying which key is wrong, for a malformed document.
  static std::optional<AtlasConfig> Parse(const nlohmann::json& document, std::string& error);
  // A missing file is the default configuration; an unreadable one is an error.
  static std::optional<AtlasConfig> Load(const std::optional<std::filesystem::path>& file, std::string& error);

  double scale() const { return scale_; }
  float pixelsPerUnit() const { return static_cast<float>(100.0 * scale_); }
  SpriteSettings For(const std::string& name) const;
  // Keys that match none of the names: a typo or a deleted sprite.
  std::vector<std::string> Unmatched(const std::vector<std::string>& names) const;

 private:
  double scale_ = 1;
  std::map<std::string, SpriteSettings> entries_;
};

}  // namespace qb::svgatlas
