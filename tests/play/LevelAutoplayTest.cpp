// Levels played to their end by the auto attack on the play scene's controller and layer, as the
// level check and the command line play them.
#include "play/control/LevelAutoplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "board/fakes/BoardText.h"
#include "board/pack/LevelManager.h"
#include "board/rules/BubbleScore.h"
#include "board/rules/GamePlayConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"

using qb::LevelAutoplay;
using qb::LevelManager;
using qb::LevelType;

namespace {
constexpr uint64_t kFrameLimit = 60 * 60 * 10;

// One level in an engine of its own, both random sources seeded as the command line seeds them.
LevelAutoplay::Result PlayShipped(LevelType type, int32_t level, uint32_t seed) {
  engine::Engine engine;
  engine::Random::InitState(seed);
  LevelManager::ResetInstance();
  std::shared_ptr<qb::LevelMeta> meta = LevelManager::GetInstance().Load(type) ? LevelManager::GetInstance().GetLevelMeta(level, type) : nullptr;
  LevelManager::ResetInstance();
  if (!meta) {
    ADD_FAILURE() << "no level " << level;
    return {};
  }
  return LevelAutoplay::Play(meta, type, level, kFrameLimit);
}
}  // namespace

TEST(LevelAutoplayTest, TheAutoAttackWinsTheTeachingLevelsAndAFewMore) {
  for (int32_t level : {1, 2, 3, 9, 12, 40, 77}) {
    LevelAutoplay::Result result = PlayShipped(LevelType::eNormal, level, 1);
    EXPECT_TRUE(result.ended) << level;
    EXPECT_TRUE(result.won) << LevelAutoplay::ToJson(result);
    EXPECT_GT(result.shots, 0);
    EXPECT_GT(result.frames, 0u);
  }
  EXPECT_FALSE(qb::GamePlayConfig::attack.enable) << "auto attack is off again after a play";
}

TEST(LevelAutoplayTest, TheSameSeedPlaysTheSameGame) {
  LevelAutoplay::Result first = PlayShipped(LevelType::eNormal, 31, 7);
  LevelAutoplay::Result again = PlayShipped(LevelType::eNormal, 31, 7);
  EXPECT_EQ(LevelAutoplay::ToJson(first), LevelAutoplay::ToJson(again));
}

TEST(LevelAutoplayTest, TheFirstChallengeLevelIsWon) {
  LevelAutoplay::Result result = PlayShipped(LevelType::eChallenge, 0, 1);
  EXPECT_TRUE(result.won) << LevelAutoplay::ToJson(result);
}

TEST(LevelAutoplayTest, ALevelHandedInIsPlayedInsteadOfThePacksAndGoesWithTheRun) {
  // Two balls of one colour: the first shot wins, and each of the four shots left is a firework.
  auto meta = std::make_shared<qb::LevelMeta>(
      qb::testing::BoardText::Meta({"1 1"}, {"shots 5", "colors 1", "weights 0 0 0", "stars 500 1000 2000"}));
  engine::Engine engine;
  engine::Random::InitState(1);
  LevelAutoplay::Result result = LevelAutoplay::Play(meta, LevelType::eNormal, 1, kFrameLimit);
  EXPECT_TRUE(result.won);
  EXPECT_EQ(result.score, 500 + 4 * qb::BubbleScore::RestBall);
  EXPECT_EQ(result.stars, 2);
  EXPECT_EQ(result.shots, 1);
  engine.Step();
  EXPECT_EQ(qb::GameControl::instance(), nullptr) << "a later run in this engine finds no controller of this one";
  EXPECT_EQ(qb::GameLayer::Running(), nullptr);
}

TEST(LevelAutoplayTest, TheOutcomeIsOneJsonLine) {
  LevelAutoplay::Result result{.level = 5, .ended = true, .won = true, .score = 1200, .stars = 3, .shots = 7, .frames = 420};
  EXPECT_EQ(LevelAutoplay::ToJson(result), R"({"level":5,"won":true,"score":1200,"stars":3,"shots":7,"frames":420})");
}
