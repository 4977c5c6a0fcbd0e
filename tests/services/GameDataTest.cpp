#include <gtest/gtest.h>

#include "services/data/GameData.h"

namespace servicestest {
namespace {

using qb::GameData;

TEST(GameDataTest, ARunStartsOnLevelOneSilentAndWithNoFlagSet) {
  GameData::Volume = 0.8f;
  GameData::oldStarAni[3] = {1, 2};
  GameData::ResetForTests();
  EXPECT_EQ(GameData::currentLevelId, 1);
  // volumes applied before the loading scene sets the factor are silent
  EXPECT_EQ(GameData::Volume, 0);
  EXPECT_TRUE(GameData::oldStarAni.empty());
  EXPECT_FALSE(GameData::isUnlockNewLevel || GameData::isStartupByCoverScene || GameData::isChallengeStage ||
               GameData::hasShowUpdateThisTime || GameData::isFirstFail);
  EXPECT_EQ(GameData::enterMapTimes, 0);
}

}  // namespace
}  // namespace servicestest
