#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/PngFile.h"

using engine::SpriteAtlas;

namespace {
// Every sprite name the game's pieces, covers and effects look up in the bubbles atlas.
std::vector<std::string> GameSpriteNames() {
  std::vector<std::string> names;
  for (const char* colour : {"blue", "purple", "skyblue", "yellow", "green", "red"})
    for (const char* suffix : {"", "_s", "_b", "_sb"}) names.push_back(std::string(colour) + suffix);
  for (const char* n : {"gray", "gray_b", "gray_1", "gray_2", "gray_3", "jingzi", "guide", "highlight", "fire_energy",
                        "cannon", "gear_shun", "gear_ni", "gear_di", "fanwei_3", "fanwei_5", "blackhole", "rock",
                        "horizontalbomb", "snowflake", "crystalball", "shuye", "fairy_6", "bianse", "questionmark",
                        "fossil", "ice", "slime", "water", "raincloud", "laser", "flyball_1", "goldwing", "bat",
                        "flower-stand", "flower-fly"})
    names.push_back(n);
  auto numbered = [&](const std::string& prefix, int from, int to, const std::string& suffix = "") {
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i) + suffix);
  };
  numbered("color_00", 0, 6);
  numbered("dot", 0, 6);
  numbered("countdown_", 1, 15);
  numbered("stone", 1, 3);
  numbered("suolian_", 1, 3);
  numbered("lock_", 1, 3);
  numbered("chain", 1, 3);
  numbered("barrier_", 1, 4);
  numbered("coin_", 1, 5);
  for (const char* suffix : {"", "_s", "_b", "_sb"}) numbered("00", 1, 6, suffix);
  return names;
}

struct LogCapture {
  LogCapture() {
    previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { engine::Log::SetSink(previous); }
  std::vector<std::string> lines;
  engine::Log::Sink previous;
};

// A resource root of the test's own, searched first; atlases loaded from it are forgotten after.
class TempRoot {
 public:
  TempRoot() : root_(std::filesystem::temp_directory_path() / ("qb_atlas_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::vector<std::filesystem::path> roots{root_};
    for (const auto& r : engine::Resources::DefaultRoots()) roots.push_back(r);
    engine::Resources::SetRoots(roots);
    SpriteAtlas::ClearCache();
  }
  ~TempRoot() {
    engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    SpriteAtlas::ClearCache();
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::path path = root_ / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void WritePng(const std::string& file, const engine::Bitmap& bitmap) const {
    std::string error;
    auto bytes = engine::PngFile::Encode(bitmap, error);
    Write(file, std::string(bytes.begin(), bytes.end()));
  }

 private:
  std::filesystem::path root_;
};

engine::Bitmap Solid(int w, int h, engine::Color color) {
  engine::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, color);
  return b;
}

bool SamePixels(const engine::Sprite& a, const engine::Sprite& b) {
  for (int y = 0; y < a.rect().height; ++y)
    for (int x = 0; x < a.rect().width; ++x)
      if (!(a.texture()->GetPixel(a.rect().x + x, a.rect().y + y) == b.texture()->GetPixel(b.rect().x + x, b.rect().y + y)))
        return false;
  return true;
}
}  // namespace

TEST(SpriteAtlasTest, TheBubblesAtlasHasEveryNamedSpriteOfTheGame) {
  auto atlas = SpriteAtlas::Load("Atlas/bubbles");
  ASSERT_NE(atlas, nullptr);
  for (const std::string& name : GameSpriteNames()) {
    auto sprite = atlas->GetSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_GT(sprite->size().x, 0) << name;
  }
  // A bubble is about one cell wide (0.659 units).
  EXPECT_NEAR(atlas->GetSprite("blue")->size().x, 0.68f, 0.01f);
}

TEST(SpriteAtlasTest, TheDrillAtlasHasItsBricksOresAndShadow) {
  auto atlas = SpriteAtlas::Load("Atlas/drill");
  ASSERT_NE(atlas, nullptr);
  for (const char* name : {"stone_1", "stone_4", "ore_1_1", "ore_1_3", "ore_2_1", "ore_2_3", "collect_shadow"})
    EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
}

TEST(SpriteAtlasTest, AnAtlasIsDrawnOnceAndCached) {
  auto first = SpriteAtlas::Load("Atlas/bubbles");
  auto second = SpriteAtlas::Load("Atlas\\bubbles");
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetSprite("red"), second->GetSprite("red"));
}

TEST(SpriteAtlasTest, ColourBlindVariantsLookDifferentFromThePlainBall) {
  auto atlas = SpriteAtlas::Load("Atlas/bubbles");
  auto plain = atlas->GetSprite("green");
  for (const char* variant : {"green_s", "green_b", "green_sb"})
    EXPECT_FALSE(SamePixels(*plain, *atlas->GetSprite(variant))) << variant;
  // Each colour carries its own symbol, so symbols tell colours apart without hue.
  EXPECT_FALSE(SamePixels(*atlas->GetSprite("red_s"), *atlas->GetSprite("blue_s")));
}

TEST(SpriteAtlasTest, AnUnknownNameAnswersNoneAndIsLoggedOnce) {
  auto atlas = SpriteAtlas::Load("Atlas/bubbles");
  LogCapture log;
  EXPECT_EQ(atlas->GetSprite("no_such_sprite"), nullptr);
  EXPECT_EQ(atlas->GetSprite("no_such_sprite"), nullptr);
  EXPECT_EQ(atlas->GetSprite(""), nullptr);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("no_such_sprite"), std::string::npos);
  EXPECT_EQ(SpriteAtlas::Find("Atlas/bubbles", "no_such_sprite"), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpriteAtlasTest, AMissingAtlasIsNoneAndLogged) {
  LogCapture log;
  EXPECT_EQ(SpriteAtlas::Load("Atlas/none_such"), nullptr);
  EXPECT_EQ(SpriteAtlas::Find("Atlas/none_such", "x"), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpriteAtlasTest, PackingSpreadsOverPagesWithoutOverlaps) {
  std::vector<SpriteAtlas::Picture> pictures;
  for (int i = 0; i < 40; ++i) pictures.push_back({"p" + std::to_string(i), engine::Bitmap(300, 200 + i), {0.5f, 0.5f}});
  pictures.push_back({"p0", engine::Bitmap(10, 10), {0.5f, 0.5f}});  // a repeat keeps the first
  pictures.push_back({"big", engine::Bitmap(1500, 20), {0.5f, 0.5f}});
  auto atlas = SpriteAtlas::Pack("Test/pack", std::move(pictures));

  EXPECT_EQ(atlas->spriteCount(), 41u);
  EXPECT_GT(atlas->pages().size(), 2u);
  EXPECT_EQ(atlas->GetSprite("p0")->rect().width, 300);
  std::vector<std::shared_ptr<engine::Sprite>> all;
  for (const auto& name : atlas->spriteNames()) all.push_back(atlas->GetSprite(name));
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& a = *all[i];
    EXPECT_LE(a.rect().x + a.rect().width, a.texture()->width());
    EXPECT_LE(a.rect().y + a.rect().height, a.texture()->height());
    for (size_t j = i + 1; j < all.size(); ++j) {
      const auto& b = *all[j];
      if (a.texture() != b.texture()) continue;
      bool apart = a.rect().x + a.rect().width <= b.rect().x || b.rect().x + b.rect().width <= a.rect().x ||
                   a.rect().y + a.rect().height <= b.rect().y || b.rect().y + b.rect().height <= a.rect().y;
      EXPECT_TRUE(apart) << a.name() << " overlaps " << b.name();
    }
  }
}

TEST(SpriteAtlasTest, AFrameTableLoadsAsItWasPackedWithPivotsAndBorders) {
  TempRoot root;
  std::vector<SpriteAtlas::Picture> pictures;
  pictures.push_back({"panel", Solid(120, 90, engine::Color::FromBytes(200, 40, 40)), {0.5f, 0.5f}, {30, 20, 30, 24}});
  pictures.push_back({"arrow", Solid(40, 60, engine::Color::FromBytes(40, 200, 40, 128)), {0.5f, 0.0f}});
  pictures.push_back({"wide", Solid(1100, 30, engine::Color::FromBytes(40, 40, 200)), {0.25f, 0.75f}, {8, 0, 8, 0}});
  auto packed = SpriteAtlas::Pack("Kit/kit", std::move(pictures), 200.0f);
  ASSERT_EQ(packed->pages().size(), 2u);  // the wide one takes a page of its own
  root.Write("Kit/kit.json", packed->FrameTable("kit").dump());
  for (size_t i = 0; i < packed->pages().size(); ++i) root.WritePng("Kit/kit_" + std::to_string(i) + ".png", *packed->pages()[i]);

  auto loaded = SpriteAtlas::Load("Kit/kit");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->spriteNames(), packed->spriteNames());
  EXPECT_EQ(loaded->pixelsPerUnit(), 200.0f);
  for (const std::string& name : packed->spriteNames()) {
    auto a = packed->GetSprite(name), b = loaded->GetSprite(name);
    EXPECT_EQ(b->rect(), a->rect()) << name;
    EXPECT_EQ(b->pivot().x, a->pivot().x) << name;
    EXPECT_EQ(b->pivot().y, a->pivot().y) << name;
    EXPECT_EQ(b->border(), a->border()) << name;
    EXPECT_EQ(b->size().x, a->size().x) << name;
    EXPECT_TRUE(SamePixels(*a, *b)) << name;
  }
}

TEST(SpriteAtlasTest, BadFrameTableEntriesAndPagesAreLoggedAndSkipped) {
  TempRoot root;
  root.WritePng("Kit/kit_0.png", Solid(8, 8, engine::Color::White()));
  root.WritePng("escape.png", Solid(8, 8, engine::Color::White()));  // outside the table's folder
  root.Write("Kit/corrupt.png", "not a png");
  root.Write("Kit/kit.json", R"({ "pages": ["kit_0.png", "../escape.png", "missing.png", "corrupt.png"],
    "sprites": {
      "good":       { "page": 0, "rect": [0, 0, 8, 8], "border": { "left": 3, "right": 3 } },
      "unlisted":   { "page": 4, "rect": [0, 0, 8, 8] },
      "outside":    { "page": 0, "rect": [4, 4, 8, 8] },
      "wideBorder": { "page": 0, "rect": [0, 0, 8, 8], "border": { "left": 5, "right": 5 } },
      "noRect":     { "page": 0 },
      "badPivot":   { "page": 0, "rect": [0, 0, 8, 8], "pivot": "middle" },
      "escaped":    { "page": 1, "rect": [0, 0, 8, 8] },
      "onMissing":  { "page": 2, "rect": [0, 0, 8, 8] },
      "onCorrupt":  { "page": 3, "rect": [0, 0, 8, 8] } } })");
  LogCapture log;
  auto atlas = SpriteAtlas::Load("Kit/kit");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteNames(), std::vector<std::string>{"good"});
  EXPECT_EQ(atlas->GetSprite("good")->border(), (engine::Sprite::Border{3, 0, 3, 0}));
  EXPECT_EQ(atlas->pages().size(), 1u);
  // One line per bad page and per bad sprite; sprites of a bad page are not named again.
  ASSERT_EQ(log.lines.size(), 8u);
  for (const char* named : {"../escape.png", "missing.png", "corrupt.png", "unlisted", "outside", "wideBorder", "noRect", "badPivot"}) {
    bool found = false;
    for (const auto& line : log.lines) found = found || line.find(named) != std::string::npos;
    EXPECT_TRUE(found) << named;
  }
}

TEST(SpriteAtlasTest, ADocumentWithPagesButNoSpriteTableIsNoAtlas) {
  TempRoot root;
  root.Write("Kit/kit.json", R"({ "pages": 3 })");
  LogCapture log;
  EXPECT_EQ(SpriteAtlas::Load("Kit/kit"), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpriteAtlasTest, TheUiKitAtlasHasEverySpriteAndBordersOnTheOnesThatStretch) {
  auto atlas = SpriteAtlas::Load("Art/ui");
  ASSERT_NE(atlas, nullptr) << "the build rasterises assets/Art/ui into the generated content";
  std::vector<std::string> sliced = {"panel_inset", "input_box", "slider_track", "slider_fill", "scrollbar_track",
                                     "scrollbar_handle", "tab_on", "tab_off", "ribbon_title", "button_disabled"};
  for (const char* colour : {"green", "blue", "orange", "red", "purple", "grey"}) {
    sliced.push_back(std::string("panel_") + colour);
    sliced.push_back(std::string("button_") + colour);
    sliced.push_back(std::string("button_") + colour + "_pressed");
  }
  std::vector<std::string> whole = {"checkbox_off", "checkbox_on", "toggle_off", "toggle_on", "slider_handle",
                                    "icon_coin", "icon_close", "icon_settings", "icon_pause", "icon_lock", "icon_star",
                                    "icon_star_grey", "icon_back", "icon_plus", "icon_info", "background"};
  for (const char* item : {"Golds", "VortexBall", "AddThreeBall", "LightingBall", "ColourfulBall", "SilverCardBag",
                           "GoldCardBag"})
    whole.push_back(std::string("item_") + item);
  for (const auto& name : sliced) {
    auto sprite = atlas->GetSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_TRUE(sprite->HasBorder()) << name;
  }
  for (const auto& name : whole) {
    auto sprite = atlas->GetSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_FALSE(sprite->HasBorder()) << name;
  }
  EXPECT_EQ(atlas->spriteCount(), sliced.size() + whole.size());
  // Drawn at the design resolution: the background covers the 7.2 x 12.8 design screen.
  EXPECT_FLOAT_EQ(atlas->GetSprite("background")->size().x, 7.2f);
  EXPECT_FLOAT_EQ(atlas->GetSprite("background")->size().y, 12.8f);
}
