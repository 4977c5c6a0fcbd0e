/*
 * Generates levels from the named profiles and checks what they have in common: the same input
 * repeats the same level, difficulty grows with the id, and the results pass LevelCheck and build
 * a LevelModel. UsedCells and Kinds reduce a level to numbers that can be compared. Where a rule
 * limits something that may be absent, a final count proves that it did occur.
 */
#include "LevelGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "LevelCheck.h"
#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"

using qb::LevelMeta;
using qb::levelpack::LevelGenerator;

namespace {
// Counts cells whose ball type is not 0. A cell that has only properties on type 0 does not count.
int UsedCells(const LevelMeta& m) {
  int used = 0;
  for (int r = 0; r < m.mapline_count; ++r) {
    for (const auto& cell : m.tiles[r]) used += cell && (*cell)[0] != 0 ? 1 : 0;
  }
  return used;
}

// Collects the distinct special elements of a level. Ball types go in under their own number and
// properties as 1000 plus their index, the numbering teachID uses too, so ball type 9 and property
// 9 (1009) stay apart.
std::set<int> Kinds(const LevelMeta& m) {
  std::set<int> kinds;
  for (int r = 0; r < m.mapline_count; ++r) {
    for (const auto& cell : m.tiles[r]) {
      if (!cell) continue;
      if (!qb::PropertyUtil::IsColorBall(qb::ToBallType((*cell)[0])) && (*cell)[0] != 0) kinds.insert((*cell)[0]);
      // Slot 0 is the ball type handled above, and slot 1 is left out as well, so a value there
      // never counts as an element.
      for (size_t p = 2; p < qb::kPropertyCount; ++p) {
        if ((*cell)[p] != 0) kinds.insert(1000 + static_cast<int>(p));
      }
    }
  }
  return kinds;
}
}  // namespace

TEST(LevelGeneratorTest, TheSameIdGivesTheSameLevel) {
  const auto* normal = LevelGenerator::FindProfile("normal");
  ASSERT_TRUE(normal);
  LevelMeta a = LevelGenerator::Generate(*normal, 321, 2500);
  LevelMeta b = LevelGenerator::Generate(*normal, 321, 2500);
  // The row counts must agree before the loop, which uses the rows of the first level to index
  // both.
  ASSERT_EQ(a.mapline_count, b.mapline_count);
  EXPECT_EQ(a.remainingbubble, b.remainingbubble);
  for (int r = 0; r < a.mapline_count; ++r) {
    for (int c = 0; c < 11; ++c) EXPECT_EQ(*a.tiles[r][c], *b.tiles[r][c]);
  }
  EXPECT_FALSE(LevelGenerator::FindProfile("nightmare"));
}

TEST(LevelGeneratorTest, DifficultyRisesAndElementsArriveGradually) {
  const auto* normal = LevelGenerator::FindProfile("normal");
  // Averages a measure over 50 consecutive ids, so one unusual level does not decide a comparison;
  // from 2400 it covers 2400 to 2449.
  auto average = [&](int from, auto measure) {
    double sum = 0;
    for (int id = from; id < from + 50; ++id) sum += measure(LevelGenerator::Generate(*normal, id, 2500));
    return sum / 50;
  };
  // Row counts are cut at 60, so a very long level adds no more than 60 to the sum.
  auto rows = [](const LevelMeta& m) { return static_cast<double>(std::min(m.mapline_count, 60)); };
  auto colours = [](const LevelMeta& m) {
    return static_cast<double>(std::count_if(m.isOpenBallRandom.begin(), m.isOpenBallRandom.end(), [](uint16_t o) { return o != 0; }));
  };
  auto kinds = [](const LevelMeta& m) { return static_cast<double>(Kinds(m).size()); };
  EXPECT_LT(average(4, rows), average(1200, rows));
  EXPECT_LT(average(1200, rows), average(2400, rows));
  EXPECT_LT(average(4, colours), average(2400, colours));
  EXPECT_LT(average(4, kinds), average(1200, kinds));
  // the first levels are plain; ice is the first element and its level teaches it
  EXPECT_TRUE(Kinds(LevelGenerator::Generate(*normal, 4, 2500)).empty());
  LevelMeta ice = LevelGenerator::Generate(*normal, 6, 2500);
  EXPECT_EQ(ice.teachID, 1000u + static_cast<unsigned>(qb::Property::eIce));
  EXPECT_TRUE(Kinds(ice).contains(1000 + static_cast<int>(qb::Property::eIce)));
}

TEST(LevelGeneratorTest, EveryProfileMakesSaneLevelsThatBuild) {
  for (const auto& profile : qb::levelpack::kProfiles) {
    qb::levelpack::LevelCheck::Rules rules{.needGoldCoins = profile.goldCoinsMin > 0};
    // Steps of 7 give ids 1, 8, 15 and so on up to 120, which is 18 levels per profile.
    for (int id = 1; id <= 120; id += 7) {
      LevelMeta m = LevelGenerator::Generate(profile, id, 120);
      EXPECT_TRUE(qb::levelpack::LevelCheck::Problems(m, rules).empty()) << profile.name << " " << id;
      EXPECT_GE(m.remainingbubble, static_cast<uint32_t>(profile.minShots));
      EXPECT_GT(UsedCells(m), 0);
      // Passing LevelCheck is not enough: the game's own model must accept the level and find a
      // colour to load.
      qb::LevelModel model(m, id);
      EXPECT_FALSE(model.mainColorList.empty());
    }
  }
}

TEST(LevelGeneratorTest, LongLevelsLeaveRowsToLandOnAndVortexesStayOffTheCeiling) {
  const auto* normal = LevelGenerator::FindProfile("normal");
  for (int id : {200, 300, 2500}) {
    LevelMeta m = LevelGenerator::Generate(*normal, id, 2500);
    EXPECT_EQ(m.mapline_count, qb::levelpack::kLongLevelRows) << id;
    EXPECT_LT(m.mapline_count, LevelMeta::MAX_ROW - 1) << "a shot needs a grid row below the board";
  }
  // A vortex beside the ceiling could guard a last ball from the auto attack for good.
  int vortexes = 0;
  // Covers 100 consecutive levels. Rows count from 0, so the check below keeps vortexes out of the
  // first three.
  for (int id = 330; id < 430; ++id) {
    LevelMeta m = LevelGenerator::Generate(*normal, id, 2500);
    for (int r = 0; r < m.mapline_count; ++r) {
      for (const auto& cell : m.tiles[r]) {
        if (!cell || qb::ToBallType((*cell)[0]) != qb::BallType::eVortex) continue;
        ++vortexes;
        EXPECT_GE(r, 3) << id;
      }
    }
  }
  // Without this the loop would also pass if no vortex were ever generated.
  EXPECT_GT(vortexes, 0);
}

TEST(LevelGeneratorTest, ALevelHoldsAtMostOneBlackHole) {
  // The hard pack teaches black holes at level 10 and brings them back often; several together
  // can leave balls that no shot is worth.
  const auto* hard = LevelGenerator::FindProfile("hard");
  int levelsWithOne = 0;
  for (int id = 1; id <= 40; ++id) {
    LevelMeta m = LevelGenerator::Generate(*hard, id, 40);
    int holes = 0;
    for (int r = 0; r < m.mapline_count; ++r) {
      for (const auto& cell : m.tiles[r]) holes += cell && qb::ToBallType((*cell)[0]) == qb::BallType::eBlackHole ? 1 : 0;
    }
    EXPECT_LE(holes, 1) << id;
    // With at most one hole per level, adding the holes counts the levels that have one.
    levelsWithOne += holes;
  }
  EXPECT_GT(levelsWithOne, 0);
}

TEST(LevelGeneratorTest, StarsAskForShotsLeftWhereTheWinPaysForThem) {
  const auto* normal = LevelGenerator::FindProfile("normal");
  for (int id : {4, 150, 900}) {
    LevelMeta m = LevelGenerator::Generate(*normal, id, 2500);
    // Two stars need more than a cleared board's points, three more again.
    EXPECT_EQ(m.weights[0], 50u) << id;
    EXPECT_GT(m.weights[1], 120u) << id;
    EXPECT_GT(m.weights[2], m.weights[1]) << id;
  }
  const auto* challenge = LevelGenerator::FindProfile("challenge");
  EXPECT_EQ(LevelGenerator::Generate(*challenge, 5, 365).weights, qb::levelpack::kDropStarWeights);
}
