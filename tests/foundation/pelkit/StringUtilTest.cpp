/*
 * Checks number, text and clock formatting, plus tolerant parsing that answers bad input with a
 * default or an empty result instead of an exception.
 */
#include "foundation/pelkit/StringUtil.h"

#include <gtest/gtest.h>

using qb::PelKit::StringUtil;

TEST(StringUtilTest, NumbersAndTexts) {
  EXPECT_EQ(StringUtil::TryParseString(" 42 ", 7), 42);
  EXPECT_EQ(StringUtil::TryParseString("4x", 7), 7);
  EXPECT_EQ(StringUtil::FormatXNum(3), "X3");
  // The second argument is the number of digits allowed: 1234 exceeds 999, the largest value of
  // three digits, so the cap and a plus are shown.
  EXPECT_EQ(StringUtil::FormatNum(1234, 3), "999+");
  EXPECT_EQ(StringUtil::FormatNum(1234, 4), "1,234");
  EXPECT_EQ(StringUtil::FormatNum(1234567, 12), "1,234,567");
  EXPECT_EQ(StringUtil::FormatNum(0, 2), "0");
  // Negative numbers get neither a cap nor group separators.
  EXPECT_EQ(StringUtil::FormatNum(-5000, 2), "-5000");
  // The limit includes the three dots, which leaves two letters of the text.
  EXPECT_EQ(StringUtil::FormatString("abcdef", 5), "ab...");
  EXPECT_EQ(StringUtil::FormatString("abcdef", 3), "...");
  EXPECT_EQ(StringUtil::FormatString("abc", 3), "abc");
  // The percentage is cut, not rounded: 45.6 gives 45.
  EXPECT_EQ(StringUtil::ProgressString(0.456f), "45%");
}

TEST(StringUtilTest, ClockTexts) {
  EXPECT_EQ(StringUtil::FormatTime(59), "00:59");
  EXPECT_EQ(StringUtil::FormatTime(3600), "01:00:00");
  EXPECT_EQ(StringUtil::FormatTime(3725), "01:02:05");
  EXPECT_EQ(StringUtil::FormatTime(360000), "100:00:00");
}

TEST(StringUtilTest, TolerantJsonAndRandomValue) {
  EXPECT_EQ(StringUtil::DeserializeFromStringToMTJson(""), nullptr);
  EXPECT_EQ(StringUtil::DeserializeFromStringToMTJson("[1e5]"), nullptr);  // a number error is none too
  EXPECT_EQ(StringUtil::DeserializeFromStringToMTJson("{\"a\":1}")->GetInt("a"), 1);
  EXPECT_FALSE(StringUtil::GetRandomValue({}));
  std::vector<std::string> one{"only"};
  EXPECT_EQ(StringUtil::GetRandomValue(one), "only");
}
