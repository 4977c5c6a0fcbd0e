/*
 * Checks the ranges and the repeatability of the shared random generator. Its state is static, so
 * a test that needs a known sequence seeds it first.
 */
#include "scene/actions/util/VoRandom.h"

#include <gtest/gtest.h>

using qb::VoRandom;

TEST(VoRandomTest, RangesHoldTheirEnds) {
  VoRandom::Randomize(17);
  bool sawFive = false;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(VoRandom::GetRandomInt(3, 3), 3);
    int v = VoRandom::GetRandomInt(0, 5);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 5);
    // The range checks would also pass if 5 never came up; this shows that the upper end of
    // GetRandomInt is included, unlike that of Next.
    sawFive |= v == 5;
    int n = VoRandom::Next(4);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 4);
    float f = VoRandom::GetRandomFloat(2, 3);
    EXPECT_GE(f, 2);
    EXPECT_LE(f, 3);
    float m = VoRandom::Float_Minus1_1();
    EXPECT_GE(m, -1);
    EXPECT_LT(m, 1);
    float u = VoRandom::Float_0_1();
    EXPECT_GE(u, 0);
    EXPECT_LT(u, 1);
  }
  EXPECT_TRUE(sawFive);
}

TEST(VoRandomTest, ASeedReproducesTheSequence) {
  VoRandom::Randomize(99);
  // The draws must be repeated in this order, as each one moves the sequence on.
  int a = VoRandom::Next(), b = VoRandom::Next(1000);
  VoRandom::Randomize(99);
  EXPECT_EQ(VoRandom::Next(), a);
  EXPECT_EQ(VoRandom::Next(1000), b);
}

TEST(VoRandomTest, EmptyRangesGiveTheirLowerEnd) {
  EXPECT_EQ(VoRandom::Next(5, 5), 5);
  // With the ends the wrong way round, the first argument is returned.
  EXPECT_EQ(VoRandom::GetRandomInt(4, 2), 4);
  EXPECT_EQ(VoRandom::Next(0), 0);
}
