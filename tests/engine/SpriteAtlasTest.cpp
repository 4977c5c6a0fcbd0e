#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/art/AtlasRecipe.h"
#include "engine/core/Log.h"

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

TEST(SpriteAtlasTest, BadRecipeEntriesAreSkippedAndTheRestDrawn) {
  LogCapture log;
  auto recipe = nlohmann::json::parse(R"({ "size": 16, "sprites": [
      { "name": "good", "art": "ball", "color": "#ff0000" },
      { "name": "bad art", "art": "sculpture" },
      { "name": "bad colour", "art": "ball", "color": "#zz0000" },
      { "name": "n{0}", "from": 1, "to": 3, "art": "placeholder", "label": "{0}" },
      { "name": "short list", "from": 1, "to": 3, "art": "ring", "colors": ["#ffffff"] },
      { "name": "huge", "size": 100000 } ] })");
  auto atlas = engine::AtlasRecipe::Build("Test/recipe", recipe);
  EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"good", "n1", "n2", "n3"}));
  EXPECT_EQ(log.lines.size(), 4u);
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
