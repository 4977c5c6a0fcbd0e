/*
 * Checks which colour ShotColours picks and how many random draws that takes. A second generator
 * with the same seed, or a copy of the first, yields the same numbers, so the expected colour is
 * worked out from raw draws. The draw counts matter too: one draw more or less would shift the
 * picks after it.
 */
#include "board/chooser/ShotColours.h"

#include <gtest/gtest.h>

#include "foundation/RandomCustom.h"

using qb::BallType;
using qb::RandomCustom;
using qb::ShotColours;

TEST(ShotColoursTest, NoColoursGiveDarkBlueWithoutADrawAndTheUniformPickDrawsOnce) {
  RandomCustom rand(7);
  ShotColours colours(rand);
  EXPECT_EQ(colours.Pick({}, false), BallType::eDarkBlue);
  EXPECT_EQ(colours.Pick({}, true), BallType::eDarkBlue);
  EXPECT_EQ(rand.Times(), 0);
  RandomCustom same(7);
  const std::vector<BallType> list{BallType::eRed, BallType::eGreen, BallType::eYellw};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(colours.Pick(list, false), list[static_cast<size_t>(same.Random()) % 3]);
  EXPECT_EQ(rand.Times(), 20);
  EXPECT_EQ(colours.Produced().at(BallType::eRed), 0) << "only the balancing pick counts";
}

TEST(ShotColoursTest, TheBalancingPickFavoursTheRarerColourWithTwoDraws) {
  // Red given three times and blue once: weights 1 and 1 + 3 = 4, so r mod 4 = 0 is red and 1
  // to 3 blue, whatever the first draw.
  for (int seed = 1; seed <= 40; ++seed) {
    RandomCustom rand(seed);
    ShotColours colours(rand);
    for (int i = 0; i < 3; ++i) colours.Pick({BallType::eRed}, true);
    colours.Pick({BallType::eDarkBlue}, true);
    ASSERT_EQ(rand.Times(), 4) << "one colour alone has no weight: one draw each";
    // The copy looks ahead without advancing rand; its first draw is thrown away because the
    // second one decides.
    RandomCustom ahead = rand;
    ahead.Random();
    BallType expected = ahead.Random() % 4 == 0 ? BallType::eRed : BallType::eDarkBlue;
    EXPECT_EQ(colours.Pick({BallType::eRed, BallType::eDarkBlue}, true), expected) << seed;
    EXPECT_EQ(rand.Times(), 6);
    // Red goes from 3 to 4, or blue from 1 to 2.
    EXPECT_EQ(colours.Produced().at(expected), expected == BallType::eRed ? 4 : 2);
  }
}
