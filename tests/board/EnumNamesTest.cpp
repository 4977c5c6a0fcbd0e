/*
 * Checks that ball types and properties convert to their member names and back, and that values
 * without a name give an empty string or, for a ball type in fmt, the number.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/model/BallType.h"
#include "board/model/Property.h"

using qb::BallType;
using qb::Property;

TEST(EnumNamesTest, EveryBallTypeHasItsMemberName) {
  // Adding or removing a ball type means changing this count.
  EXPECT_EQ(qb::AllBallTypes().size(), 196u);
  EXPECT_EQ(qb::BallTypeName(BallType::eYellw), "eYellw");
  EXPECT_EQ(qb::BallTypeName(BallType::eNull), "eNull");
  EXPECT_EQ(qb::BallTypeName(BallType::eWoodenCask4), "eWoodenCask4");
  EXPECT_EQ(fmt::format("{}", BallType::eRed), "eRed");
  // a value between the families names nothing and prints as its number
  EXPECT_EQ(qb::BallTypeName(qb::ToBallType(8)), "");
  EXPECT_EQ(fmt::format("{}", qb::ToBallType(8)), "8");
  // The round trip also fails if two types share a name.
  for (BallType t : qb::AllBallTypes()) EXPECT_EQ(qb::BallTypeFromName(qb::BallTypeName(t)), t);
  EXPECT_FALSE(qb::BallTypeFromName("eBlue").has_value());
}

TEST(EnumNamesTest, EveryPropertyHasItsMemberName) {
  ASSERT_EQ(qb::AllProperties().size(), qb::kPropertyCount);
  // Property values must run from 0 without gaps, in list order.
  for (size_t i = 0; i < qb::kPropertyCount; ++i) EXPECT_EQ(static_cast<size_t>(qb::AllProperties()[i]), i);
  EXPECT_EQ(qb::PropertyName(Property::eUFOSite), "eUFOSite");
  EXPECT_EQ(fmt::format("{}", Property::eDiceFrag), "eDiceFrag");
  EXPECT_EQ(qb::PropertyFromName("ePrismGroup"), Property::ePrismGroup);
  // eCount is not a property, so it has no name.
  EXPECT_EQ(qb::PropertyName(Property::eCount), "");
}
