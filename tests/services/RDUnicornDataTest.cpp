#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Random.h"
#include "services/tables/RDUnicornData.h"

using qb::RDUnicornData;
using qb::UnicornAI;

namespace {
UnicornAI Profile(int level, std::vector<int32_t> weights) {
  UnicornAI profile;
  profile.aiLevel = level;
  profile.weights = std::move(weights);
  return profile;
}

// Raw draws served in order; Range(min, max) then gives min + raw % (max - min).
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::deque<uint32_t> draws) : draws_(std::move(draws)) {
    engine::Random::SetSource([this] {
      uint32_t next = draws_.empty() ? 0 : draws_.front();
      if (!draws_.empty()) draws_.pop_front();
      return next;
    });
  }
  ~ScriptedRandom() { engine::Random::SetSource({}); }

 private:
  std::deque<uint32_t> draws_;
};
}  // namespace

TEST(RDUnicornDataTest, AnIndexOutsideTheTableGivesTheEmptyProfile) {
  RDUnicornData table;
  table._teamAIVec = {Profile(0, {0}), Profile(1, {4})};

  EXPECT_EQ(table.getTeamAIByIndex(1).aiLevel, 1);
  for (int idx : {-1, 2, 99}) EXPECT_EQ(table.getTeamAIByIndex(idx), UnicornAI{}) << idx;
}

TEST(RDUnicornDataTest, TheWalkPicksTheFirstProfileWhoseRunningSumPassesTheDraw) {
  RDUnicornData table;
  table._teamAIVec = {Profile(0, {0, 3}), Profile(1, {0, 2}), Profile(2, {0, 5})};
  // Stage 1 sums to 10, so r = 1 + raw % 9; the second draw (the fallback) is not used here.
  struct Case {
    uint32_t raw;
    int picked;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{8, 2}}) {
    ScriptedRandom draws({c.raw, 0});
    EXPECT_EQ(table.getTeamAIByWeight(1).aiLevel, c.picked) << "r = " << 1 + c.raw % 9;
  }
}

TEST(RDUnicornDataTest, WeightsOfOneAndOneAlwaysGiveTheSecondProfile) {
  RDUnicornData table;
  table._teamAIVec = {Profile(0, {1}), Profile(1, {1})};
  engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(table.getTeamAIByWeight(0).aiLevel, 1);
}

TEST(RDUnicornDataTest, StagesOutsideAProfilesWeightsCountZeroAndTheFallbackStaysInTheTable) {
  RDUnicornData one;
  one._teamAIVec = {Profile(0, {5})};
  EXPECT_EQ(one.getTeamAIByWeight(0).aiLevel, 0);
  EXPECT_EQ(one.getTeamAIByWeight(3).aiLevel, 0);

  RDUnicornData uneven;
  uneven._teamAIVec = {Profile(0, {0}), Profile(1, {0, 0, 6}), Profile(2, {0})};
  // Only the second profile weighs anything at stage 2.
  for (uint32_t raw : {0u, 3u, 4u}) {
    ScriptedRandom draws({raw, 0});
    EXPECT_EQ(uneven.getTeamAIByWeight(2).aiLevel, 1);
  }
  // No profile weighs anything: r is 1 without a draw, and the fallback draw from [1, 3) decides.
  for (uint32_t raw : {0u, 1u}) {
    ScriptedRandom draws({raw});
    EXPECT_EQ(uneven.getTeamAIByWeight(-1).aiLevel, 1 + static_cast<int>(raw));
  }

  EXPECT_EQ(RDUnicornData{}.getTeamAIByWeight(0), UnicornAI{});
}
