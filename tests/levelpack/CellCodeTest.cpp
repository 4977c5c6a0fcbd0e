/*
 * Checks the text form of a grid cell in both directions: Parse turns a code into a property
 * vector, and Format turns the vector back into text. Slot 0 holds the ball type. On refusal Parse
 * returns a false result and fills in the error string.
 */
#include "CellCode.h"

#include <gtest/gtest.h>

using qb::Property;
using qb::PropertyVector;
using qb::levelpack::CellCode;

TEST(CellCodeTest, ParsesBallsByNumberNameOrAliasWithProperties) {
  std::string error;
  auto ice = CellCode::Parse("6+eIce", error);
  ASSERT_TRUE(ice);
  EXPECT_EQ((*ice)[0], 6);
  EXPECT_EQ((*ice)[qb::Index(Property::eIce)], 1);
  // A property without "=" gets the value 1, so eFly ends at 1 while eLock=2 ends at 2.
  auto lock = CellCode::Parse("eRock+eLock=2+eFly", error);
  ASSERT_TRUE(lock);
  EXPECT_EQ((*lock)[0], 9);
  EXPECT_EQ((*lock)[qb::Index(Property::eLock)], 2);
  EXPECT_EQ((*lock)[qb::Index(Property::eFly)], 1);
  EXPECT_EQ((*CellCode::Parse("?", error))[0], 31);
  EXPECT_EQ((*CellCode::Parse("C", error))[0], 19);
  EXPECT_EQ(*CellCode::Parse(".", error), PropertyVector{});
}

TEST(CellCodeTest, RefusesUnknownNamesAndValues) {
  for (const char* bad : {"8", "eBlue", "6+eFrost", "6+eLock=300", "6+eBall=3", "300", ""}) {
    std::string error;
    EXPECT_FALSE(CellCode::Parse(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(CellCodeTest, FormatIsTheInverseOfParse) {
  // These codes are already in the spelling Format writes: "2+eIce" carries no "=1", for example.
  for (const char* code : {".", "3", "eGoldCoin4", "2+eIce", "eMirrorRed+eLock=3+eCountdown=12", "0+eUFOSite=2"}) {
    std::string error;
    auto cell = CellCode::Parse(code, error);
    ASSERT_TRUE(cell) << code << ": " << error;
    EXPECT_EQ(CellCode::Format(*cell), code);
  }
}
