/*
 * Loads, packs and queries sprite atlases, both the game's own and small ones the tests write to a
 * temporary resource root. The tests on game atlases check that the expected names exist and that
 * the colour-blind variants can be told apart without hue. The others pack pictures or write a
 * frame table with its page images, load the result and compare rectangles, borders, pixels and
 * log lines. Atlases are cached by path and the log sink and resource roots are global, so
 * LogCapture and TempRoot change them for one scope and put them back at its end.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/PieceSpriteNames.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/PngFile.h"

using engine::SpriteAtlas;

namespace {
// Collects every log line, whatever its level, while it is in scope. The sink holds a pointer to
// this object, so it must not be copied or moved. Restoring in the destructor also covers a test
// that leaves early through a failed ASSERT.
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
  // Files left by an earlier run under the same process id are removed first. The default roots
  // stay in the list behind the new one, and the cache is cleared so that no atlas loaded before
  // is returned in place of the test's files.
  TempRoot() : root_(std::filesystem::temp_directory_path() / ("qb_atlas_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::vector<std::filesystem::path> roots{root_};
    for (const auto& r : engine::Resources::DefaultRoots()) roots.push_back(r);
    engine::Resources::SetRoots(roots);
    SpriteAtlas::ClearCache();
  }
  // Several tests use the path "Kit/kit", so the cache must be emptied here or the next one would
  // get this test's atlas. Pages are decoded on first read, so a test has to read its pixels while
  // this object is alive.
  ~TempRoot() {
    engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    SpriteAtlas::ClearCache();
    std::filesystem::remove_all(root_);
  }
  // Binary mode matters because PNG bytes come through here as well as text. The stream is a
  // temporary, so the file is flushed and closed when the statement ends and can be loaded at
  // once.
  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::path path = root_ / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void WritePng(const std::string& file, const engine::Bitmap& bitmap) const {
    std::string error;
    auto bytes = engine::PngFile::Encode(bitmap, error);
    // Built from a pair of iterators, the string keeps the zero bytes a PNG contains.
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

// Pixels are compared relative to each sprite's own rectangle, so the two may lie at different
// places or on different pages. Only a's size is walked and sizes are not compared: b must be at
// least as large.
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
  // The first missing name ends the test, since the sprite is read on the next line.
  for (const std::string& name : enginetest::BubbleSpriteNames()) {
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
  for (const std::string& name : enginetest::DrillSpriteNames()) EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
}

TEST(SpriteAtlasTest, AnAtlasIsDrawnOnceAndCached) {
  auto first = SpriteAtlas::Load("Atlas/bubbles");
  auto second = SpriteAtlas::Load("Atlas\\bubbles");
  // Pointer equality: the backslash spelling leads to the very same cached atlas, not to an equal
  // second one.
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

// A sprite as a player without colour vision sees it: its lightness where it is opaque, with
// the mean taken out and the spread scaled to one, so that only shapes and patterns are left.
std::vector<float> LightnessShape(const engine::Sprite& sprite) {
  // One value per pixel, row by row, so two results can be compared index by index only when their
  // sprites have the same size.
  std::vector<float> values;
  const engine::RectInt r = sprite.rect();
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      engine::Color c = sprite.texture()->GetPixel(r.x + x, r.y + y);
      // The weights add up to 1 and follow how bright the eye finds red, green and blue. Lightness
      // is never negative, so -1 can mark the pixels to leave out.
      values.push_back(c.a > 0.5f ? 0.299f * c.r + 0.587f * c.g + 0.114f * c.b : -1.0f);
    }
  float sum = 0, squares = 0;
  int n = 0;
  // Only opaque pixels count, so the size of the transparent margin does not shift the mean. The
  // sprite needs at least one opaque pixel, as n divides below.
  for (float v : values)
    if (v >= 0) sum += v, squares += v * v, ++n;
  // The spread is the standard deviation, from the mean of the squares less the square of the
  // mean. Lightness 0.2 and 0.6 give mean 0.4 and spread sqrt(0.2 - 0.16) = 0.2, so they become -1
  // and 1. The floor of 1e-6 keeps a flat sprite from dividing by zero, or from the root of a
  // slightly negative rounding error.
  const float mean = sum / n, spread = std::sqrt(std::max(1e-6f, squares / n - mean * mean));
  // Transparent pixels become 0, the mean, and so add nothing where both sprites are transparent.
  for (float& v : values) v = v >= 0 ? (v - mean) / spread : 0;
  return values;
}

// The mean absolute difference per pixel, in units of spread: 0 for the same shape, 2 for {-1, 1}
// against {1, -1}. b must be at least as long as a, and a must not be empty.
float ShapeDifference(const std::vector<float>& a, const std::vector<float>& b) {
  float total = 0;
  for (size_t i = 0; i < a.size(); ++i) total += std::fabs(a[i] - b[i]);
  return total / static_cast<float>(a.size());
}

TEST(SpriteAtlasTest, ColourBlindVariantsTellTheColoursApartInGrey) {
  auto atlas = SpriteAtlas::Load("Atlas/bubbles");
  ASSERT_NE(atlas, nullptr);
  const std::vector<std::string> balls = {"blue", "purple", "skyblue", "yellow", "green", "red"};
  const std::vector<std::string> covers = {"001", "002", "003", "004", "005", "006"};
  // For one variant of a set, how alike the two most alike colours look in grey.
  auto closest = [&](const std::vector<std::string>& set, const std::string& suffix) {
    float least = 1e9f;
    // Starting j after i takes each pair once, 15 pairs for six colours.
    for (size_t i = 0; i < set.size(); ++i)
      for (size_t j = i + 1; j < set.size(); ++j)
        least = std::min(least, ShapeDifference(LightnessShape(*atlas->GetSprite(set[i] + suffix)),
                                                LightnessShape(*atlas->GetSprite(set[j] + suffix))));
    return least;
  };
  for (const auto& set : {balls, covers}) {
    // The plain pictures differ by hue alone: in grey, lightness evened out, they look alike.
    EXPECT_LT(closest(set, ""), 0.05f) << set[0];
    // The closest pair lies above the limit, so every other pair of that variant does too. A new
    // symbol or pattern has to differ from all five others, not just from its neighbour.
    for (const char* suffix : {"_s", "_b", "_sb"}) EXPECT_GT(closest(set, suffix), 0.12f) << set[0] << suffix;
  }
}

TEST(SpriteAtlasTest, AnUnknownNameAnswersNoneAndIsLoggedOnce) {
  auto atlas = SpriteAtlas::Load("Atlas/bubbles");
  // Capturing starts after the load, so only lines from the lookups are counted.
  LogCapture log;
  EXPECT_EQ(atlas->GetSprite("no_such_sprite"), nullptr);
  EXPECT_EQ(atlas->GetSprite("no_such_sprite"), nullptr);
  EXPECT_EQ(atlas->GetSprite(""), nullptr);
  // Three failed lookups leave one line: the repeated name is not reported again, and the empty
  // name is not reported at all.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("no_such_sprite"), std::string::npos);
  EXPECT_EQ(SpriteAtlas::Find("Atlas/bubbles", "no_such_sprite"), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpriteAtlasTest, AMissingAtlasIsNoneAndLogged) {
  LogCapture log;
  EXPECT_EQ(SpriteAtlas::Load("Atlas/none_such"), nullptr);
  EXPECT_EQ(SpriteAtlas::Find("Atlas/none_such", "x"), nullptr);
  // Both calls together account for the one line; the second adds none.
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpriteAtlasTest, PackingSpreadsOverPagesWithoutOverlaps) {
  std::vector<SpriteAtlas::Picture> pictures;
  // The heights run from 200 to 239, so the packer cannot rely on rows of equal height. Together
  // these pictures cover 300 * 8780, about 2.6 million pixels.
  for (int i = 0; i < 40; ++i) pictures.push_back({"p" + std::to_string(i), engine::Bitmap(300, 200 + i), {0.5f, 0.5f}});
  pictures.push_back({"p0", engine::Bitmap(10, 10), {0.5f, 0.5f}});  // a repeat keeps the first
  pictures.push_back({"big", engine::Bitmap(1500, 20), {0.5f, 0.5f}});
  auto atlas = SpriteAtlas::Pack("Test/pack", std::move(pictures));

  // 40 numbered pictures and "big"; the second "p0" is dropped.
  EXPECT_EQ(atlas->spriteCount(), 41u);
  EXPECT_GT(atlas->pages().size(), 2u);
  // A width of 300 and not 10 shows which "p0" was kept.
  EXPECT_EQ(atlas->GetSprite("p0")->rect().width, 300);
  std::vector<std::shared_ptr<engine::Sprite>> all;
  for (const auto& name : atlas->spriteNames()) all.push_back(atlas->GetSprite(name));
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& a = *all[i];
    EXPECT_LE(a.rect().x + a.rect().width, a.texture()->width());
    EXPECT_LE(a.rect().y + a.rect().height, a.texture()->height());
    for (size_t j = i + 1; j < all.size(); ++j) {
      const auto& b = *all[j];
      // Rectangles on different pages may share coordinates, so only sprites of one page are
      // compared.
      if (a.texture() != b.texture()) continue;
      // Two rectangles are apart when one ends at or before the start of the other on either axis.
      // Touching edges are allowed: x 0 with width 300 and x 300 pass, because 300 <= 300.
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
  // Half transparent, so the alpha channel has to survive the trip through PNG as well.
  pictures.push_back({"arrow", Solid(40, 60, engine::Color::FromBytes(40, 200, 40, 128)), {0.5f, 0.0f}});
  pictures.push_back({"wide", Solid(1100, 30, engine::Color::FromBytes(40, 40, 200)), {0.25f, 0.75f}, {8, 0, 8, 0}});
  auto packed = SpriteAtlas::Pack("Kit/kit", std::move(pictures), 200.0f);
  ASSERT_EQ(packed->pages().size(), 2u);  // the wide one takes a page of its own
  root.Write("Kit/kit.json", packed->FrameTable("kit").dump());
  // The page files must carry the names the frame table lists, here kit_0.png and kit_1.png, or
  // the loader would find no pages.
  for (size_t i = 0; i < packed->pages().size(); ++i) root.WritePng("Kit/kit_" + std::to_string(i) + ".png", *packed->pages()[i]);

  auto loaded = SpriteAtlas::Load("Kit/kit");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->spriteNames(), packed->spriteNames());
  EXPECT_EQ(loaded->pixelsPerUnit(), 200.0f);
  for (const std::string& name : packed->spriteNames()) {
    auto a = packed->GetSprite(name), b = loaded->GetSprite(name);
    // Loading keeps the stored positions and does not pack again, so the rectangles match exactly.
    EXPECT_EQ(b->rect(), a->rect()) << name;
    // Exact comparison works because 0, 0.25, 0.5 and 0.75 have exact binary forms, so writing
    // them as text and reading them back loses nothing.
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
  // A valid image that does exist, so the refusal comes from where its path leads and not from a
  // failed read.
  root.WritePng("escape.png", Solid(8, 8, engine::Color::White()));  // outside the table's folder
  root.Write("Kit/corrupt.png", "not a png");
  // The first page is 8 by 8 and the list has indices 0 to 3. "unlisted" asks for page 4,
  // "outside" reaches 4 + 8 = 12, and the borders of "wideBorder" take 5 + 5 = 10 of 8 pixels,
  // while those of "good" take 6.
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

TEST(SpriteAtlasTest, APageIsDecodedWhenItsPixelsAreFirstReadNotWhenTheAtlasLoads) {
  TempRoot root;
  std::string error;
  auto good = engine::PngFile::Encode(Solid(8, 8, engine::Color::FromBytes(10, 200, 30)), error);
  auto cut = engine::PngFile::Encode(Solid(64, 64, engine::Color::FromBytes(200, 10, 30)), error);
  // Unlike a file that is no PNG at all, this page passes when the atlas loads, and the damage
  // shows only on decoding.
  cut.resize(cut.size() - 40);  // the header is whole, the image data is not
  root.Write("Kit/kit_0.png", std::string(good.begin(), good.end()));
  root.Write("Kit/kit_1.png", std::string(cut.begin(), cut.end()));
  root.Write("Kit/kit.json", R"({ "pages": ["kit_0.png", "kit_1.png"],
    "sprites": { "good": { "page": 0, "rect": [0, 0, 8, 8] }, "cut": { "page": 1, "rect": [0, 0, 64, 64] } } })");
  LogCapture log;
  auto atlas = SpriteAtlas::Load("Kit/kit");
  ASSERT_NE(atlas, nullptr);
  // Both sprites are accepted before any pixel is decoded. The names come back in alphabetical
  // order, not in the order of the table.
  ASSERT_EQ(atlas->spriteNames(), (std::vector<std::string>{"cut", "good"}));
  EXPECT_TRUE(log.lines.empty()) << "nothing was decoded yet";
  EXPECT_EQ(atlas->GetSprite("good")->texture()->GetPixel(3, 3), engine::Color::FromBytes(10, 200, 30));
  // Reading one page does not decode the other, or the damaged page would have been logged by now.
  EXPECT_TRUE(log.lines.empty());
  // A page that fails to decode is logged when first read and stays clear.
  EXPECT_EQ(atlas->GetSprite("cut")->texture()->GetPixel(3, 3), engine::Color::Clear());
  EXPECT_EQ(atlas->GetSprite("cut")->texture()->GetPixel(5, 5), engine::Color::Clear());
  // Two reads of the damaged page gave one line, so the failure is not reported again for each
  // pixel.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("kit_1.png"), std::string::npos);
}

TEST(SpriteAtlasTest, ADocumentWithPagesButNoSpriteTableIsNoAtlas) {
  TempRoot root;
  root.Write("Kit/kit.json", R"({ "pages": 3 })");
  LogCapture log;
  EXPECT_EQ(SpriteAtlas::Load("Kit/kit"), nullptr);
  // A refused document gives null and a single line, however many of its members are wrong.
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpriteAtlasTest, TheUiKitAtlasHasEverySpriteAndBordersOnTheOnesThatStretch) {
  auto atlas = SpriteAtlas::Load("Art/ui");
  ASSERT_NE(atlas, nullptr) << "the build rasterises assets/Art/ui into the generated content";
  std::vector<std::string> sliced = {"panel_inset", "input_box", "slider_track", "slider_fill", "scrollbar_track",
                                     "scrollbar_handle", "tab_on", "tab_off", "ribbon_title", "button_disabled", "tutor_hole"};
  // Each colour adds a panel, a button and a pressed button: 18 names on top of the 11 above.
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
    // Without a border a stretched sprite would have its corners and edges distorted along with
    // its middle.
    EXPECT_TRUE(sprite->HasBorder()) << name;
  }
  for (const auto& name : whole) {
    auto sprite = atlas->GetSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_FALSE(sprite->HasBorder()) << name;
  }
  // The two lists must name the whole atlas, 29 + 23 = 52 sprites. A sprite added to the art fails
  // here until it is put in one of them, which decides whether it must have a border.
  EXPECT_EQ(atlas->spriteCount(), sliced.size() + whole.size());
  // Drawn at the design resolution: the background covers the 7.2 x 12.8 design screen.
  EXPECT_FLOAT_EQ(atlas->GetSprite("background")->size().x, 7.2f);
  EXPECT_FLOAT_EQ(atlas->GetSprite("background")->size().y, 12.8f);
}
