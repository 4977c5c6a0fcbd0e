/*
 * Runs LevelCheck over small hand-written levels. ProblemsOf wraps fields and a grid in a
 * one-level pack text, parses it and returns the messages, and Mentions searches them for a
 * fragment. Rewording a message in LevelCheck can therefore break these tests.
 */
#include "LevelCheck.h"

#include <gtest/gtest.h>

#include "LevelSource.h"

using qb::levelpack::LevelCheck;

namespace {
std::vector<std::string> ProblemsOf(const std::string& fields, const std::string& grid, LevelCheck::Rules rules = {}) {
  // The text has to get through LevelSource::Parse first, which throws on input it cannot read, so
  // a case here must be well-formed and break only a level rule.
  auto source = qb::levelpack::LevelSource::Parse("pack p\nlevel 1\n" + fields + "\ngrid\n" + grid + "\nend\n", "c.lvl");
  return LevelCheck::Problems(source.levels[0].meta, rules);
}

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
  for (const auto& p : problems) {
    if (p.find(text) != std::string::npos) return true;
  }
  return false;
}
}  // namespace

TEST(LevelCheckTest, SaneLevelHasNoProblems) {
  EXPECT_TRUE(ProblemsOf("shots 5\ncolors 1 2", "1 2 1\n 2 2").empty());
}

TEST(LevelCheckTest, EachBrokenRuleIsNamed) {
  EXPECT_TRUE(Mentions(ProblemsOf("colors 1", "1"), "shots"));
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3", "1"), "no colour switch"));
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3\ncolors 1\nmagazine eRock", "1"), "launcher"));
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3\ncolors 1\nmagazine ePropBigBomb", "1"), "launcher"));
  // The ball in the third row has nothing but empty cells in the row above it.
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3\ncolors 1", "1\n .\n. . 1"), "hangs on nothing"));
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3\ncolors 1", "1 3"), "does not switch on"));
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3\ncolors 1", "eRock"), "no colour ball"));
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3\ncolors 1", "1 1 eBigGoldCoinLeftTop"), "big coin"));
  // The second serial point is the pair 4 9, while the grid has a single row.
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3\ncolors 1\nserial 0 0 4 9", "1"), "serial point"));
  EXPECT_TRUE(Mentions(ProblemsOf("shots 3\ncolors 1", "1", {.needGoldCoins = true}), "gold coins"));
  EXPECT_FALSE(Mentions(ProblemsOf("shots 3\ncolors 1", "1 eGoldCoin3", {.needGoldCoins = true}), "gold coins"));
}
