// The packs the build writes into the generated resources: every level decodes and builds, the
// packs have their sizes, and the teaching levels leave the shots the in-level teaching aims.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <optional>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/pack/LevelManager.h"
#include "engine/io/Resources.h"

using qb::IntCoord;
using qb::LevelManager;
using qb::LevelMeta;
using qb::LevelType;

namespace {
class ShippedLevelsTest : public ::testing::Test {
 protected:
  // The level manager is a singleton, so packs loaded by one test would still be there in the
  // next. Resetting it on both sides of a test leaves that test's own Load calls to decide what it
  // sees.
  void SetUp() override {
    engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    LevelManager::ResetInstance();
  }
  void TearDown() override { LevelManager::ResetInstance(); }
};

// A plain model of the aim: a thin ray from a launcher below the board's bottom line, reflected
// by the side walls, ending on the first ball circle; the shot lands in the free cell nearest to
// the contact point. The launcher's height is not fixed here, so a few heights are tried.
class Aim {
 public:
  // Row 0 has its centres from 0.3295 to 6.9195, inside the walls at 0.1 and 7.1; the launcher at
  // 3.6 stands midway between the walls.
  static constexpr float kWidth = 0.659f;
  static constexpr float kHeight = 0.562f;
  static constexpr float kLeftWall = 0.1f;
  static constexpr float kRightWall = 7.1f;

  // Keeps a reference, so the LevelMeta must outlive the Aim. Height 0 is one row spacing below
  // the last map row and grows upwards, hence the negated depth.
  Aim(const LevelMeta& m, float launcherDepth) : m_(m), launcher_{3.6f, -launcherDepth} {}

  struct Landing {
    IntCoord cell;
    int bounces;
  };

  std::optional<Landing> Shoot(float degrees) const {
    float x = launcher_[0];
    float y = launcher_[1];
    float dx = std::cos(degrees * 0.017453292f);
    float dy = std::sin(degrees * 0.017453292f);
    int bounces = 0;
    // 4000 steps of 0.01 give the ray a path of 40 units before the shot counts as landing
    // nowhere.
    for (int step = 0; step < 4000; ++step) {
      x += dx * 0.01f;
      y += dy * 0.01f;
      // The position is not clamped: the next, reversed step takes x back to about where it was
      // before the wall, so one crossing counts as one bounce.
      if (x < kLeftWall || x > kRightWall) {
        dx = -dx;
        ++bounces;
      }
      if (std::optional<IntCoord> hit = Hit(x, y)) return Landing{NearestFree(x, y), bounces};
    }
    return std::nullopt;
  }

  // The bounce count must match exactly: with 0, a cell reached only off a wall fails. Whole
  // degrees are tried, so an opening narrower than that can be missed.
  bool Reaches(const IntCoord& target, int bounces) const {
    for (int degrees = 20; degrees <= 159; ++degrees) {
      std::optional<Landing> landing = Shoot(static_cast<float>(degrees));
      if (landing && landing->cell == target && landing->bounces == bounces) return true;
    }
    return false;
  }

 private:
  // Odd rows sit half a cell to the right and hold 10 cells instead of 11: X(1, 0) = 0.659 is
  // midway between X(0, 0) = 0.3295 and X(0, 1) = 0.9885.
  float X(int r, int c) const { return kWidth * c + (r % 2 ? kWidth : kWidth / 2); }
  float Y(int r) const { return kHeight * static_cast<float>(m_.mapline_count - r); }
  bool Used(int r, int c) const { return m_.tiles[r][c] && (*m_.tiles[r][c])[0] != 0; }

  // Shoot asks only whether something was hit, not which cell, so {0, 0} merely marks the ceiling
  // and the scan can stop at the first circle in row order.
  std::optional<IntCoord> Hit(float x, float y) const {
    if (y >= Y(0)) return IntCoord{0, 0};  // the ceiling
    for (int r = 0; r < m_.mapline_count; ++r) {
      for (int c = 0; c < 11 - r % 2; ++c) {
        if (Used(r, c) && std::hypot(x - X(r, c), y - Y(r)) < kWidth / 2) return IntCoord{r, c};
      }
    }
    return std::nullopt;
  }

  IntCoord NearestFree(float x, float y) const {
    IntCoord best = IntCoord::NPOS;
    float bestDistance = 1e9f;
    // Two rows below the map are searched as well, so that a ball can land under the last row.
    // Cells there count as free without a look at the tiles.
    for (int r = 0; r < m_.mapline_count + 2 && r < LevelMeta::MAX_ROW; ++r) {
      for (int c = 0; c < 11 - r % 2; ++c) {
        if (r < m_.mapline_count && Used(r, c)) continue;
        float d = std::hypot(x - X(r, c), y - Y(r));
        if (d < bestDistance) {
          bestDistance = d;
          best = {r, c};
        }
      }
    }
    return best;
  }

  const LevelMeta& m_;
  std::array<float, 2> launcher_;
};
}  // namespace

TEST_F(ShippedLevelsTest, EveryLevelOfEveryPackDecodesAndBuilds) {
  LevelManager& levels = LevelManager::GetInstance();
  for (const auto& [type, name] : LevelManager::FILE_NAMES) {
    ASSERT_TRUE(levels.Load(type)) << name;
    int count = levels.GetLevelCount(type);
    EXPECT_GE(count, 20) << name;
    for (int id = 1; id <= count; ++id) {
      // challenge lookups take the 0-based day index
      auto meta = levels.GetLevelMeta(type == LevelType::eChallenge ? id - 1 : id, type);
      ASSERT_TRUE(meta) << name << " " << id;
      EXPECT_GE(meta->remainingbubble, 1u);
      EXPECT_EQ(levels.GetLevelDifficulty(type == LevelType::eChallenge ? id - 1 : id, type), static_cast<int>(meta->levelDiff));
      qb::LevelModel model(*meta, id);
      EXPECT_FALSE(model.mainColorList.empty());
      if (type == LevelType::eChallenge) {
        // The counts are summed, so a single coin of any of the five kinds is enough.
        auto coins = meta->Count({qb::BallType::eGoldCoin1, qb::BallType::eGoldCoin2, qb::BallType::eGoldCoin3,
                                  qb::BallType::eGoldCoin4, qb::BallType::eGoldCoin5});
        EXPECT_GT(std::accumulate(coins.begin(), coins.end(), 0), 0) << "challenge level " << id;
      }
    }
  }
  EXPECT_EQ(levels.GetLevelCount(LevelType::eNormal), LevelManager::MAX_LEVEL_COUNT);
  EXPECT_GE(levels.GetLevelCount(LevelType::eChallenge), 365);
}

TEST_F(ShippedLevelsTest, LevelOneLetsTheTeachingAimLeftRightAndIntoTheNotch) {
  ASSERT_TRUE(LevelManager::GetInstance().Load(LevelType::eNormal));
  auto level = LevelManager::GetInstance().GetLevelMeta(1, LevelType::eNormal);
  ASSERT_TRUE(level);
  // The targets must be reached from all three depths, so the result does not hang on one assumed
  // launcher height.
  for (float depth : {2.5f, 3.5f, 4.5f}) {
    Aim aim(*level, depth);
    for (IntCoord target : {IntCoord(21, 0), IntCoord(21, 9), IntCoord(18, 9)}) {
      EXPECT_TRUE(aim.Reaches(target, 0)) << target.row << "," << target.col << " from depth " << depth;
    }
  }
}

TEST_F(ShippedLevelsTest, LevelTwoIsReachedOffAWall) {
  ASSERT_TRUE(LevelManager::GetInstance().Load(LevelType::eNormal));
  auto level = LevelManager::GetInstance().GetLevelMeta(2, LevelType::eNormal);
  ASSERT_TRUE(level);
  for (float depth : {2.5f, 3.5f, 4.5f}) {
    EXPECT_TRUE(Aim(*level, depth).Reaches({28, 4}, 1)) << depth;
  }
}
