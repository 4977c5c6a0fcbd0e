/*
 * Checks how an atlas configuration is read from JSON and asked for its settings. Parsed() covers
 * the texts that must parse, while the failure tests call Parse and Load directly and look for the
 * offending key or file name in the error. Matching of sprite names, scaling of borders, listing
 * of unused entries and the defaults without a file are each pinned by a table or a few direct
 * checks.
 */
#include "AtlasConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SvgFixture.h"

using qb::svgatlas::AtlasConfig;
using Border = engine::Sprite::Border;

namespace {
// A text that fails to parse marks the test failed and yields a default configuration, so the
// caller's remaining checks still run instead of reading an empty optional.
AtlasConfig Parsed(const char* text) {
  std::string error;
  auto config = AtlasConfig::Parse(nlohmann::json::parse(text), error);
  EXPECT_TRUE(config) << error;
  return config.value_or(AtlasConfig{});
}
}  // namespace

// Entries are not merged: "button_red_pressed" also fits both button patterns, yet its border
// stays 0 because its own entry sets only a pivot.
TEST(AtlasConfigTest, ASpriteTakesItsOwnEntryElseTheLongestPatternInOutputPixels) {
  AtlasConfig config = Parsed(R"({ "scale": 1.5, "sprites": {
      "button_*": { "border": 20 },
      "button_red_*": { "border": { "left": 11, "top": 3 } },
      "button_red_pressed": { "pivot": [0.5, 0.25] },
      "*_icon": { "pivot": [0, 1] } } })");
  EXPECT_EQ(config.scale(), 1.5);
  // The default 100 pixels per unit times the scale: 100 x 1.5 = 150.
  EXPECT_FLOAT_EQ(config.pixelsPerUnit(), 150);
  struct Case {
    const char* name;
    // Border's order is left, bottom, right, top, so left 11 and top 3 fill the first and last
    // places.
    Border border;
    float pivotX, pivotY;
  } cases[] = {
      {"button_green", {30, 30, 30, 30}, 0.5f, 0.5f},
      {"button_red_big", {17, 0, 0, 5}, 0.5f, 0.5f},  // 11 x 1.5 rounds to 17, 3 x 1.5 to 5
      {"button_red_pressed", {0, 0, 0, 0}, 0.5f, 0.25f},
      {"coin_icon", {0, 0, 0, 0}, 0, 1},
      {"panel", {0, 0, 0, 0}, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    auto settings = config.For(c.name);
    EXPECT_EQ(settings.border, c.border) << c.name;
    EXPECT_EQ(settings.pivot.x, c.pivotX) << c.name;
    EXPECT_EQ(settings.pivot.y, c.pivotY) << c.name;
  }
}

TEST(AtlasConfigTest, EntriesThatMatchNoSpriteAreListed) {
  AtlasConfig config = Parsed(R"({ "sprites": { "button_*": {}, "panel": {}, "pannel": {} } })");
  // A pattern counts as matched once one sprite fits it; an exact entry needs that very name.
  EXPECT_EQ(config.Unmatched({"button_blue", "panel"}), std::vector<std::string>{"pannel"});
  EXPECT_EQ(config.Unmatched({"panel"}), (std::vector<std::string>{"button_*", "pannel"}));
}

TEST(AtlasConfigTest, AMalformedDocumentFailsNamingTheKey) {
  struct Case {
    const char* text;
    // Text the error must contain.
    const char* named;
  } cases[] = {
      {R"([1, 2])", "object"},
      {R"({ "scael": 2 })", "scael"},
      {R"({ "scale": 0 })", "scale"},
      {R"({ "scale": 9 })", "scale"},
      {R"({ "scale": "2" })", "scale"},
      {R"({ "sprites": [] })", "sprites"},
      {R"({ "sprites": { "a": 3 } })", "\"a\""},
      {R"({ "sprites": { "a": { "boder": 3 } } })", "boder"},
      {R"({ "sprites": { "a": { "border": -1 } } })", "\"a\""},
      {R"({ "sprites": { "a": { "border": { "middle": 2 } } } })", "middle"},
      {R"({ "sprites": { "a": { "border": { "left": "wide" } } } })", "left"},
      {R"({ "sprites": { "a": { "pivot": [0.5] } } })", "pivot"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AtlasConfig::Parse(nlohmann::json::parse(c.text), error)) << c.text;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(AtlasConfigTest, NoFileIsTheDefaultAndAnUnreadableOneAnError) {
  std::string error;
  auto none = AtlasConfig::Load(std::nullopt, error);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->scale(), 1);

  svgatlastest::TempFolder folder("config");
  auto broken = folder.Write("atlas.json", "{ \"scale\": ");
  EXPECT_FALSE(AtlasConfig::Load(broken, error));
  EXPECT_NE(error.find("atlas.json"), std::string::npos);
  // Emptied so that the last check sees only what the second Load reports.
  error.clear();
  EXPECT_FALSE(AtlasConfig::Load(folder.path() / "absent.json", error));
  EXPECT_NE(error.find("absent.json"), std::string::npos);
}
