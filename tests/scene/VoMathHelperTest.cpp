/*
 * Checks the static maths helpers: sine and cosine, angle conversion, interpolation and clamping.
 * Lerp and Clamp have integer and float forms, and the argument types pick the one under test.
 */
#include "scene/actions/util/VoMathHelper.h"

#include <gtest/gtest.h>

#include <cmath>

using qb::VoMathHelper;

TEST(VoMathHelperTest, SineAndCosineRememberTheLastAngle) {
  EXPECT_EQ(VoMathHelper::Cos(0), 1);
  EXPECT_FLOAT_EQ(VoMathHelper::Sin(VoMathHelper::Pi_2), 1);
  // Asking for the same angle twice must give the same sine, and the calls after it must not get
  // that old result.
  EXPECT_FLOAT_EQ(VoMathHelper::Sin(VoMathHelper::Pi_2), 1);
  EXPECT_NEAR(VoMathHelper::Cos(VoMathHelper::Pi), -1, 1e-6f);
  EXPECT_NEAR(VoMathHelper::Sin(VoMathHelper::Pi_4), std::sqrt(0.5f), 1e-6f);
}

TEST(VoMathHelperTest, ConversionsLerpsAndClamps) {
  EXPECT_FLOAT_EQ(VoMathHelper::ToDegrees(VoMathHelper::Pi), 180);
  EXPECT_FLOAT_EQ(VoMathHelper::ToRadians(90), VoMathHelper::Pi_2);
  // The integer form drops the fraction: 10 × 0.55 = 5.5 gives 5.
  EXPECT_EQ(VoMathHelper::Lerp(0, 10, 0.55f), 5);
  EXPECT_EQ(VoMathHelper::Lerp(0, -10, 0.55f), -5);  // truncated towards zero
  EXPECT_FLOAT_EQ(VoMathHelper::Lerp(1.0f, 3.0f, 0.25f), 1.5f);
  EXPECT_EQ(VoMathHelper::Clamp(5, 10, 0), 10);  // min wins over max
  EXPECT_EQ(VoMathHelper::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
  EXPECT_EQ(VoMathHelper::Clamp(-1, 0, 2), 0);
}
