/*
 * Pins the start-up values of the static gameplay tuning, and the all-off state of a freshly made
 * selection, so that a change to either fails here until the expected value is changed too.
 */
#include "board/rules/GamePlayConfig.h"

#include <gtest/gtest.h>

using qb::GamePlayConfig;

TEST(GamePlayConfigTest, TheTuningHoldsItsValuesFromTheStart) {
  // Nothing is loaded or assigned beforehand, so these values must come from static
  // initialisation. EXPECT checks carry on after a mismatch, so one run lists every value that
  // differs.
  EXPECT_TRUE(GamePlayConfig::select.enable);
  EXPECT_EQ(GamePlayConfig::select.scope, 1);
  EXPECT_EQ(GamePlayConfig::select.bubble, 1);
  EXPECT_FALSE(GamePlayConfig::select.chain);
  EXPECT_FALSE(GamePlayConfig::attack.enable);
  EXPECT_EQ(GamePlayConfig::attack.repeat, 0);
  EXPECT_EQ(GamePlayConfig::attack.angle, 0);
  EXPECT_TRUE(GamePlayConfig::attack.levels.empty());
  EXPECT_EQ(GamePlayConfig::propBombRange, 2);
  EXPECT_EQ(GamePlayConfig::showSelectedType, 2);
  EXPECT_EQ(GamePlayConfig::propFlameEnergyCapacity, 6);
  EXPECT_EQ(GamePlayConfig::ballDeadsSoundMaxCount, 7);
  EXPECT_EQ(GamePlayConfig::ballWeightScore, 10);
  EXPECT_EQ(GamePlayConfig::ballChompyMeetingType, 1);
  EXPECT_FALSE(GamePlayConfig::ballBlackHolePriority);
  EXPECT_TRUE(GamePlayConfig::ballFallImmediately);
  EXPECT_FALSE(GamePlayConfig::ballShowLocation);
  EXPECT_FALSE(GamePlayConfig::ballChompyCanEatHiddenCloak);
  EXPECT_TRUE(GamePlayConfig::propBombEffect);
  EXPECT_TRUE(GamePlayConfig::shootballDieImmediately);
  EXPECT_FALSE(GamePlayConfig::ballPitcherShootRandomLocation);
  EXPECT_TRUE(GamePlayConfig::ballPiecherShootSerial);
  EXPECT_FLOAT_EQ(GamePlayConfig::coverScaleIfExistFlip, 1.0f);
  // 0.8 has no exact binary form, so the float comparison tolerates a few units in the last place.
  EXPECT_FLOAT_EQ(GamePlayConfig::coverScaleIfExistMask, 0.8f);
  EXPECT_FLOAT_EQ(GamePlayConfig::coverScaleIfExistLamber, 0.8f);
  EXPECT_EQ(GamePlayConfig::propBlackHoleEatType, 1);
  EXPECT_EQ(GamePlayConfig::SPACE_LINE_EXT, 0);
  EXPECT_EQ(GamePlayConfig::version, "1.1.180");
  // A default selection is all off.
  GamePlayConfig::Select none;
  // The shared select starts with enable true and scope 1, while a new Select has false and 0.
  // Moving the shared values into the type's own defaults would break these two checks.
  EXPECT_FALSE(none.enable);
  EXPECT_EQ(none.scope, 0);
}
