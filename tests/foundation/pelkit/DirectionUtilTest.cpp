/*
 * Checks the conversions between directions, integers and vectors, then DataUtil's enum lookup by
 * name and its shuffle of part of a list. The direction checks rely on 1 to 8 being the real
 * directions, with None outside them. The shuffle test scripts the engine's global random source
 * and clears it at its end.
 */
#include "foundation/pelkit/DirectionUtil.h"

#include "foundation/pelkit/DataUtil.h"

#include <gtest/gtest.h>

#include <array>

using engine::Vec2;
using qb::PelKit::DataUtil;
using qb::PelKit::Direction;
using qb::PelKit::DirectionUtil;

TEST(DirectionUtilTest, VectorsAndOppositesRoundTrip) {
  // None is left out because it is its own opposite, as the next test shows.
  for (int value = 1; value <= 8; ++value) {
    Direction dir = DirectionUtil::intToDir(value);
    EXPECT_EQ(DirectionUtil::v2ToDir(DirectionUtil::dirToV2(dir)), dir);
    EXPECT_EQ(DirectionUtil::GetOppositeDiretion(DirectionUtil::GetOppositeDiretion(dir)), dir);
    Vec2 v = DirectionUtil::dirToV2(dir), o = DirectionUtil::dirToV2(DirectionUtil::GetOppositeDiretion(dir));
    EXPECT_EQ(v, -o);
    EXPECT_TRUE(DirectionUtil::isSameLine(dir, DirectionUtil::GetOppositeDiretion(dir)));
  }
  EXPECT_EQ(DirectionUtil::dirToV2(Direction::LeftUp), DirectionUtil::v2LeftUp);
}

TEST(DirectionUtilTest, UnknownValuesFallBackToNone) {
  // Only exact direction vectors are recognised; there is no snapping to the nearest one.
  EXPECT_EQ(DirectionUtil::v2ToDir({0.5f, 0.5f}), Direction::None);
  EXPECT_EQ(DirectionUtil::dirToV2(static_cast<Direction>(9)), (Vec2{0, 0}));
  EXPECT_EQ(DirectionUtil::intToV2(9), (Vec2{0, 0}));
  EXPECT_EQ(DirectionUtil::GetOppositeDiretion(Direction::None), Direction::None);
  EXPECT_TRUE(DirectionUtil::isSameLine(Direction::None, Direction::None));
  EXPECT_FALSE(DirectionUtil::isSameLine(Direction::None, Direction::Up));
}

namespace {
// Two names differ only in case, so a lookup that ignores case has two matches and the table's
// order decides.
enum class Fruit { Apple = 1, apple = 2, Pear = 3 };
constexpr std::pair<std::string_view, Fruit> kFruits[] = {
    {"Apple", Fruit::Apple}, {"apple", Fruit::apple}, {"Pear", Fruit::Pear}};
}  // namespace

TEST(DataUtilTest, EnumLookupByName) {
  DataUtil::Members<Fruit> members(kFruits);
  EXPECT_EQ(DataUtil::GetEnum(members, "apple", false), Fruit::apple);
  EXPECT_EQ(DataUtil::GetEnum(members, "APPLE", true), Fruit::Apple);  // the first match wins
  EXPECT_FALSE(DataUtil::GetEnum(members, "Plum", true));
  // ParseEnum ignores case without being asked, and an unknown name makes it throw where GetEnum
  // gives an empty result.
  EXPECT_EQ(DataUtil::ParseEnum(members, "pear"), Fruit::Pear);
  EXPECT_THROW(DataUtil::ParseEnum(members, "Plum"), std::invalid_argument);
}

TEST(DataUtilTest, PartialShuffleStaysWithinItsRange) {
  engine::Random::SetSource([] { return 0u; });  // every draw gives the range's start
  std::vector<int> list{0, 1, 2, 3, 4};
  DataUtil::ShuffleList(list, 2, 2);
  EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4}));
  DataUtil::ShuffleList(list, 1, 99);  // end lowered to 4; each i swaps with 1
  // Position 1 is swapped with 1, 2, 3 and 4 in turn: 0,2,1,3,4, then 0,3,1,2,4, then 0,4,1,2,3.
  // The end is therefore inclusive, and index 0 stays outside the range.
  EXPECT_EQ(list, (std::vector<int>{0, 4, 1, 2, 3}));
  std::vector<int> one{7};
  DataUtil::ShuffleList(one, 0, 5);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_THROW(DataUtil::ShuffleList(list, -1, 3), std::out_of_range);
  engine::Random::SetSource({});
}
