/*
 * Writes small atlases to a temporary folder and checks the result from the outside. The first
 * test reads the atlas back through the engine's own loader and compares names, borders, pivots,
 * sizes and a pixel, so writer and loader have to agree on the format. The second runs a table of
 * bad inputs, each of which must fail with an error naming the culprit and leave no table in the
 * output folder.
 */
#include "AtlasWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SvgFixture.h"
#include "engine/io/Resources.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteAtlas.h"

namespace fs = std::filesystem;
using qb::svgatlas::AtlasConfig;
using qb::svgatlas::AtlasWriter;
using svgatlastest::TempFolder;

namespace {
// Encodes a picture whose red channel is the column number, so a pixel read back tells which
// column it came from. Columns repeat from a width of 257 on, as the value is cut to a byte.
std::string PngText(int width, int height) {
  engine::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, engine::Color::FromBytes(static_cast<uint8_t>(x), 90, 200));
  std::string error;
  auto bytes = engine::PngFile::Encode(bitmap, error);
  return std::string(bytes.begin(), bytes.end());
}

AtlasConfig Config(const char* text) {
  std::string error;
  auto config = AtlasConfig::Parse(nlohmann::json::parse(text), error);
  EXPECT_TRUE(config) << error;
  return config.value_or(AtlasConfig{});
}

// Loads <root>/Art/<name> through the game's own atlas loader.
std::shared_ptr<engine::SpriteAtlas> LoadBack(const fs::path& root, const std::string& name) {
  // The resource roots and the atlas cache are shared by the whole process. Clearing the cache
  // before the load forces a read from disk; restoring the roots and clearing again keeps this
  // atlas out of later tests.
  engine::Resources::SetRoots({root});
  engine::SpriteAtlas::ClearCache();
  auto atlas = engine::SpriteAtlas::Load("Art/" + name);
  engine::Resources::SetRoots(engine::Resources::DefaultRoots());
  engine::SpriteAtlas::ClearCache();
  return atlas;
}
}  // namespace

TEST(AtlasWriterTest, TheGameLoadsTheWrittenAtlasWithItsBordersPivotsAndScale) {
  TempFolder folder("writer");
  std::vector<fs::path> pictures = {folder.Write("work/button.png", PngText(96, 48)),
                                    folder.Write("work/arrow.png", PngText(20, 40))};
  // Stale pages of an earlier run with more sprites.
  folder.Write("root/Art/kit_1.png", PngText(4, 4));
  // Three small pictures fit on one page, so kit_0.png is all that may remain and both of these
  // pages must go.
  folder.Write("root/Art/kit_2.png", PngText(4, 4));
  AtlasConfig config = Config(R"({ "scale": 2, "sprites": {
      "button": { "border": { "left": 10, "right": 10, "top": 8, "bottom": 12 } },
      "arrow": { "pivot": [0.5, 0] } } })");
  // A painted sprite comes with its own pivot and joins the rasterised ones.
  std::vector<engine::SpriteAtlas::Picture> painted;
  // This size is already in output pixels: 30 pixels at 100 x 2 pixels per unit give the 0.15
  // units checked below.
  painted.push_back({"ball", engine::Bitmap(30, 30), {0.5f, 0.25f}});
  std::string error;
  ASSERT_TRUE(AtlasWriter::Write("kit", config, pictures, std::move(painted), folder.path() / "root/Art", error)) << error;

  EXPECT_TRUE(fs::exists(folder.path() / "root/Art/kit_0.png"));
  EXPECT_FALSE(fs::exists(folder.path() / "root/Art/kit_1.png"));
  EXPECT_FALSE(fs::exists(folder.path() / "root/Art/kit_2.png"));
  auto atlas = LoadBack(folder.path() / "root", "kit");
  // An assertion, since the lines after it dereference the atlas.
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"arrow", "ball", "button"}));
  EXPECT_EQ(atlas->GetSprite("ball")->pivot().y, 0.25f);
  EXPECT_FLOAT_EQ(atlas->GetSprite("ball")->size().x, 0.15f);
  auto button = atlas->GetSprite("button");
  // Borders are given in SVG units and stored in the 2x pixels; sizes stay in design units.
  EXPECT_EQ(button->border(), (engine::Sprite::Border{20, 24, 20, 16}));
  // 96 pixels / 200 pixels per unit = 0.48.
  EXPECT_FLOAT_EQ(button->size().x, 0.48f);
  EXPECT_EQ(atlas->GetSprite("arrow")->pivot().y, 0);
  // Column 7 of the packed button must still hold red 7; a shifted or mirrored copy would give
  // another value, such as 88 when mirrored in a width of 96.
  EXPECT_EQ(button->texture()->GetPixel(button->rect().x + 7, button->rect().y + 3), engine::Color::FromBytes(7, 90, 200));
}

TEST(AtlasWriterTest, AFaultFailsTheAtlasNamingTheFileOrSprite) {
  TempFolder folder("writer_bad");
  fs::path good = folder.Write("a/good.png", PngText(16, 16));
  // The pictures differ in folder but a sprite is named by its file's stem, so a/good.png and
  // b/good.png collide. The border case asks for 9 + 9 = 18 pixels of a picture only 16 wide.
  struct Case {
    const char* name;
    std::string atlas;
    std::vector<fs::path> pictures;
    const char* config;
    const char* named;
    const char* painted = nullptr;  // the name of a painted sprite
  } cases[] = {
      {"unreadable picture", "kit", {good, folder.Write("a/broken.png", "no png")}, "{}", "broken.png"},
      {"two of one name", "kit", {good, folder.Write("b/good.png", PngText(8, 8))}, "{}", "b/good.png"},
      {"border too wide", "kit", {good}, R"({ "sprites": { "good": { "border": { "left": 9, "right": 9 } } } })", "good"},
      {"entry for no sprite", "kit", {good}, R"({ "sprites": { "goood": {} } })", "goood"},
      {"name leaving the folder", "../kit", {good}, "{}", "../kit"},
      {"painted sprite of a drawn one's name", "kit", {good}, "{}", "\"good\"", "good"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::vector<engine::SpriteAtlas::Picture> painted;
    // Only the case that names a painted sprite gets one; the others pass an empty list.
    if (c.painted) painted.push_back({c.painted, engine::Bitmap(4, 4), {0.5f, 0.5f}});
    EXPECT_FALSE(AtlasWriter::Write(c.atlas, Config(c.config), c.pictures, std::move(painted), folder.path() / "out", error))
        << c.name;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.name << " gave: " << error;
    EXPECT_FALSE(fs::exists(folder.path() / "out/kit.json")) << c.name;
  }
}
