/*
 * Checks a xorshift random generator: its recurrence, repeatable sequences, bounds, and the way
 * words are cut into bytes and bools. Two generators with the same seed are often run side by
 * side, one giving the raw word and the other the value derived from it.
 */
#include "scene/actions/util/VoFastRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>

using qb::VoFastRandom;

TEST(VoFastRandomTest, FirstStepFollowsTheXorshiftRecurrence) {
  VoFastRandom random(5);
  // The seed takes the place of x and w starts from a constant. With seed 5, t is 5 ^ 10240 =
  // 10245.
  uint32_t x = 5, w = VoFastRandom::W;
  uint32_t t = x ^ (x << 11);
  EXPECT_EQ(random.NextUInt(), w ^ (w >> 19) ^ t ^ (t >> 8));
}

TEST(VoFastRandomTest, EqualSeedsGiveEqualSequencesAndReinitialiseRestarts) {
  VoFastRandom a(42), b(42);
  std::array<int, 8> first{};
  for (int& v : first) {
    v = a.Next();
    EXPECT_EQ(v, b.Next());
  }
  a.Reinitialise(42);
  for (int v : first) EXPECT_EQ(a.Next(), v);
}

TEST(VoFastRandomTest, BoundsAreKept) {
  VoFastRandom random(7);
  for (int i = 0; i < 1000; ++i) {
    int v = random.Next(10);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
    int r = random.Next(-5, 5);
    EXPECT_GE(r, -5);
    EXPECT_LT(r, 5);
    double d = random.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
    EXPECT_LT(random.Next(), INT_MAX);
  }
  // An empty range is allowed and gives its lower bound.
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(5, 5), 5);
}

TEST(VoFastRandomTest, TheFullIntegerSpanDoesNotOverflow) {
  VoFastRandom random(11);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // The width of this range is 2^32 - 1, which does not fit a signed int. Drawing both signs
    // shows that the width did not wrap.
    int v = random.Next(INT_MIN, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
    EXPECT_LT(v, INT_MAX);
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
}

TEST(VoFastRandomTest, BadBoundsThrow) {
  VoFastRandom random(1);
  // A negative upper bound and a lower bound above the upper one are refused, unlike the empty
  // range.
  EXPECT_THROW(random.Next(-1), std::out_of_range);
  EXPECT_THROW(random.Next(3, 2), std::out_of_range);
}

TEST(VoFastRandomTest, BytesComeLowByteFirstAndBoolsHighBitFirst) {
  VoFastRandom bytesSource(3), wordSource(3);
  std::array<uint8_t, 6> bytes{};
  // Six bytes take one whole word and the low two bytes of a second one.
  bytesSource.NextBytes(bytes);
  uint32_t w0 = wordSource.NextUInt(), w1 = wordSource.NextUInt();
  EXPECT_EQ(bytes[0], w0 & 0xFF);
  EXPECT_EQ(bytes[3], w0 >> 24);
  EXPECT_EQ(bytes[4], w1 & 0xFF);
  EXPECT_EQ(bytes[5], (w1 >> 8) & 0xFF);

  VoFastRandom boolSource(9), check(9);
  uint32_t word = check.NextUInt();
  // One word serves 32 bools, and a bit of 0 gives true.
  for (int bit = 31; bit >= 0; --bit) EXPECT_EQ(boolSource.NextBool(), ((word >> bit) & 1) == 0) << bit;
}

TEST(VoFastRandomTest, NextBoolFinishesTheOldBufferAfterReinitialise) {
  VoFastRandom random(9), check(9);
  uint32_t word = check.NextUInt();
  EXPECT_EQ(random.NextBool(), ((word >> 31) & 1) == 0);
  random.Reinitialise(1234);
  // Reinitialising does not discard the buffered bits: the second bool is bit 30 of the word drawn
  // under seed 9. A sequence of bools therefore does not restart with the seed.
  EXPECT_EQ(random.NextBool(), ((word >> 30) & 1) == 0);
}
