/*
 * Checks how a JSON recipe becomes a list of drawn pictures. Draw takes the parsed recipe and a
 * scale and gives either all pictures in recipe order or nothing and a message. The first test
 * follows ranges, variants, sizes and pixels through a good recipe, and the second feeds it faulty
 * ones. No engine or resource root is needed.
 */
#include "engine/art/AtlasRecipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AtlasRecipe;

namespace {
std::vector<std::string> Names(const std::vector<engine::SpriteAtlas::Picture>& pictures) {
  std::vector<std::string> names;
  for (const auto& p : pictures) names.push_back(p.name);
  return names;
}

// The threshold just under 1 leaves room for slight rounding in the drawn alpha.
bool Opaque(const engine::Bitmap& b, int x, int y) { return b.GetPixel(x, y).a > 0.9f; }
}  // namespace

TEST(AtlasRecipeTest, EveryNameOfARangeAndVariantSetIsDrawnAtTheScale) {
  auto recipe = nlohmann::json::parse(R"({ "size": 20,
      "variantSets": { "cb": [ { "suffix": "" }, { "suffix": "_s", "symbol": true }, { "suffix": "_b", "pattern": true } ] },
      "sprites": [
        { "name": "ball", "art": "ball", "color": "#ff0000", "symbol": "star", "pattern": "dots", "variants": "cb" },
        { "name": "r{0}", "from": 1, "to": 2, "art": "ring", "colors": ["#00ff00", "#0000ff"], "dashes": [3, 4] },
        { "name": "dot", "art": "dot", "size": 8, "pivot": [0.5, 0] } ] })");
  std::string error;
  auto pictures = AtlasRecipe::Draw(recipe, 2, error);
  ASSERT_TRUE(pictures) << error;
  // The variant set turns "ball" into three names, one for each suffix, the range 1 to 2 fills {0}
  // twice, and "dot" stays single: six pictures.
  EXPECT_EQ(Names(*pictures), (std::vector<std::string>{"ball", "ball_s", "ball_b", "r1", "r2", "dot"}));
  // The recipe's size of 20 at scale 2. The dot's own size of 8 overrides it and gives 16 below.
  EXPECT_EQ((*pictures)[0].pixels.width(), 40);
  EXPECT_EQ((*pictures)[5].pixels.width(), 16);
  // The pivot is a fraction of the picture, so the scale leaves it as written.
  EXPECT_EQ((*pictures)[5].pivot.y, 0.0f);
  // A ball fills its middle and leaves its corners clear; its variants differ from it.
  const engine::Bitmap& plain = (*pictures)[0].pixels;
  EXPECT_TRUE(Opaque(plain, 20, 20));
  EXPECT_FALSE(Opaque(plain, 0, 0));
  // "ball" names both a symbol and a pattern, but a variant shows each only if its flag asks for
  // it. The variant with the empty suffix has neither, so both others must differ from it.
  EXPECT_NE(plain.pixels(), (*pictures)[1].pixels.pixels());
  EXPECT_NE(plain.pixels(), (*pictures)[2].pixels.pixels());
  // Without a variant set the dashes always show: a dashed ring has gaps.
  EXPECT_NE((*pictures)[3].pixels.pixels(), (*pictures)[4].pixels.pixels());
}

TEST(AtlasRecipeTest, AMalformedEntryFailsTheRecipeNamingTheEntry) {
  // Each pair holds a faulty entry and a part of the message it must cause. In "short list" the
  // range 1 to 3 needs three colours and gets one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "name": "bad art", "art": "sculpture" })", "unknown art \"sculpture\""},
      {R"({ "name": "bad colour", "art": "ball", "color": "#zz0000" })", "\"bad colour\""},
      {R"({ "name": "short list", "from": 1, "to": 3, "art": "ring", "colors": ["#ffffff"] })", "\"colors\" is too short"},
      {R"({ "name": "huge", "art": "dot", "size": 100000 })", "bad size"},
      {R"({ "name": "typo", "art": "ball", "colour": "#ffffff" })", "unknown key \"colour\""},
      {R"({ "name": "no symbol", "art": "ball", "symbol": "moon" })", "unknown symbol \"moon\""},
      {R"({ "name": "no pattern", "art": "ball", "pattern": "plaid" })", "unknown pattern \"plaid\""},
      {R"({ "name": "no set", "art": "ball", "variants": "none" })", "unknown variant set \"none\""},
      {R"({ "name": "backwards", "from": 3, "to": 1, "art": "dot" })", "bad range"},
  };
  // A valid entry stands before the faulty one, which shows that one bad entry costs the whole
  // recipe and not just its own picture.
  for (const auto& [entry, reason] : cases) {
    auto recipe = nlohmann::json::parse(std::string(R"({ "sprites": [ { "name": "good", "art": "dot" }, )") + entry + "] }");
    std::string error;
    EXPECT_FALSE(AtlasRecipe::Draw(recipe, 1, error)) << entry;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  // Faults outside the entries give no pictures either: a recipe without a "sprites" key, and an
  // empty list drawn at scale 0.
  std::string error;
  EXPECT_FALSE(AtlasRecipe::Draw(nlohmann::json::parse(R"({ "sprite": [] })"), 1, error));
  EXPECT_FALSE(AtlasRecipe::Draw(nlohmann::json::parse(R"({ "sprites": [] })"), 0, error));
}
