#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {

// The sprites of an atlas that the ball painter draws (ArtPainter), from a recipe document, so
// that what an atlas holds is content while the drawing stays pixel code. The build runs it once
// and packs the pictures with the atlas's rasterised SVGs; the game only loads the result.
//   { "size": 68,
//     "variantSets": { "colorBlind": [ { "suffix": "" }, { "suffix": "_s", "symbol": true },
//                                      { "suffix": "_b", "pattern": true },
//                                      { "suffix": "_sb", "symbol": true, "pattern": true } ] },
//     "sprites": [
//       { "name": "blue", "art": "ball", "color": "#2f6fe8", "symbol": "circle", "pattern": "bands",
//         "variants": "colorBlind" },
//       { "name": "00{0}", "from": 1, "to": 6, "art": "ring", "colors": [...], "symbols": [...],
//         "dashes": [3, 4, 5, 6, 8, 10], "variants": "colorBlind" },
//       { "name": "dot{0}", "from": 0, "to": 6, "size": 24, "art": "dot", "colors": [...] } ] }
// Arts: "ball" (symbol, pattern, seed), "ring" (symbol, dashes) and "dot". Sizes are design
// pixels (100 to a world unit), drawn at size x scale pixels. A "from"/"to" range repeats an
// entry with {0} replaced by each number; the plural keys ("colors", "symbols", "patterns",
// "dashes") give one value per number, the singular ones one for all. Within a variant set a
// symbol shows only in the variants that ask for it, and a pattern (a ring's dashes) likewise;
// without a set both always show. "pivot" is normalised from the bottom-left.
class AtlasRecipe {
 public:
  // Every picture of the recipe; nullopt, with error naming the entry and what is wrong with it,
  // when any entry is malformed (an unknown key, art, symbol, pattern or variant set, a bad
  // colour, range or size, or a list too short for the range).
  static std::optional<std::vector<SpriteAtlas::Picture>> Draw(const nlohmann::json& recipe, double scale,
                                                               std::string& error);
};

}  // namespace engine
