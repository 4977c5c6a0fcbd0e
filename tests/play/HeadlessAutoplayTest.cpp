// Shipped levels played to their end by the auto attack, as the level check and the command
// line play them.
#include "play/standin/HeadlessAutoplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "board/pack/LevelManager.h"
#include "board/rules/GamePlayConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

using qb::HeadlessAutoplay;
using qb::LevelManager;
using qb::LevelType;

namespace {
// 36000 frames, ten minutes of play at 60 frames a second, so a level that never ends cannot hang
// the test.
constexpr uint64_t kFrameLimit = 60 * 60 * 10;

// One level in an engine of its own, both random sources seeded as the command line seeds them.
HeadlessAutoplay::Result PlayShipped(LevelType type, int32_t level, uint32_t seed) {
  engine::Engine engine;
  engine::Random::InitState(seed);
  LevelManager::ResetInstance();
  std::shared_ptr<qb::LevelMeta> meta = LevelManager::GetInstance().Load(type) ? LevelManager::GetInstance().GetLevelMeta(level, type) : nullptr;
  // The level data is held by a shared pointer and outlives the manager; resetting before and
  // after the load keeps one play's manager from reaching the next.
  LevelManager::ResetInstance();
  if (!meta) {
    ADD_FAILURE() << "no level " << level;
    return {};
  }
  // The engine's random source was seeded above; the seed passed here serves the other one.
  return HeadlessAutoplay::Play(*meta, type, level, static_cast<int32_t>(seed), kFrameLimit);
}
}  // namespace

TEST(HeadlessAutoplayTest, TheAutoAttackWinsTheTeachingLevelsAndAFewMore) {
  for (int32_t level : {1, 2, 3, 9, 12, 40, 77}) {
    HeadlessAutoplay::Result result = PlayShipped(LevelType::eNormal, level, 1);
    EXPECT_TRUE(result.ended) << level;
    EXPECT_TRUE(result.won) << HeadlessAutoplay::ToJson(result);
    EXPECT_GT(result.shots, 0);
    EXPECT_GT(result.frames, 0u);
  }
  // The switch is static, so leaving it on would make levels in later tests play themselves.
  EXPECT_FALSE(qb::GamePlayConfig::attack.enable) << "auto attack is off again after a play";
}

TEST(HeadlessAutoplayTest, TheSameSeedPlaysTheSameGame) {
  HeadlessAutoplay::Result first = PlayShipped(LevelType::eNormal, 31, 7);
  HeadlessAutoplay::Result again = PlayShipped(LevelType::eNormal, 31, 7);
  // The compared line holds the frame count as well as score and shots, so a difference in timing
  // alone also fails.
  EXPECT_EQ(HeadlessAutoplay::ToJson(first), HeadlessAutoplay::ToJson(again));
}

TEST(HeadlessAutoplayTest, TheFirstChallengeLevelIsWon) {
  // Challenge levels count from 0, unlike the normal ones, which are played from 1 above.
  HeadlessAutoplay::Result result = PlayShipped(LevelType::eChallenge, 0, 1);
  EXPECT_TRUE(result.won) << HeadlessAutoplay::ToJson(result);
}

TEST(HeadlessAutoplayTest, TheOutcomeIsOneJsonLine) {
  HeadlessAutoplay::Result result{.level = 5, .ended = true, .won = true, .score = 1200, .stars = 3, .shots = 7, .frames = 420};
  // The ended flag is set in the result but has no key in the line.
  EXPECT_EQ(HeadlessAutoplay::ToJson(result), R"({"level":5,"won":true,"score":1200,"stars":3,"shots":7,"frames":420})");
}
