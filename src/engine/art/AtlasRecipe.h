#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {

// Draws an atlas from an art recipe document, so that what an atlas holds is content while
// the drawing stays pixel code (ArtPainter):
//   { "pixelsPerUnit": 100, "size": 68,
//     "variantSets": { "colorBlind": [ { "suffix": "" }, { "suffix": "_s", "symbol": true },
//                                      { "suffix": "_b", "pattern": "stripes" } ] },
//     "sprites": [
//       { "name": "blue", "art": "ball", "color": "#2f6fe8", "symbol": "circle", "variants": "colorBlind" },
//       { "name": "countdown_{0}", "from": 1, "to": 15, "art": "placeholder", "label": "{0}" },
//       { "names": ["ice", "water"], "art": "placeholder" } ] }
// Arts: "ball", "ring", "dot", "placeholder". A "from"/"to" range repeats an entry with {0}
// replaced by each number; "colors" and "symbols" then give one value per number. Within a
// variant set a symbol shows only in variants that ask for it; without one it always shows.
// A placeholder's label defaults to the first two characters of its name. Bad entries are
// logged and skipped.
class AtlasRecipe {
 public:
  static std::shared_ptr<SpriteAtlas> Build(std::string path, const nlohmann::json& recipe);
  static std::vector<SpriteAtlas::Picture> Draw(const nlohmann::json& recipe, std::string_view path);
};

}  // namespace engine
