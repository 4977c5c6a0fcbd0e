/*
 * Checks the string helpers for paths, names and formatted text. They are static functions of
 * their arguments, so no engine or fixture is needed. Input that does not fit gives an empty
 * string, false or the unchanged format instead of an exception.
 */
#include <gtest/gtest.h>

#include "corelib/ext/StringExtention.h"

namespace corelibtest {
namespace {

using qb::StringExtention;

TEST(StringExtentionTest, FileNameIsTheLastPartWithoutItsExtension) {
  struct Case {
    const char* path;
    const char* name;
  };
  // The name runs from the last separator to the last dot, so a.b.json keeps a.b. Both kinds of
  // slash count, and a path lacking either a separator or a dot gives an empty name.
  for (const Case& c : std::initializer_list<Case>{{"C:\\data\\level.bytes", "level"},
                                                   {"Assets/Res/a.b.json", "a.b"},
                                                   {"level.bytes", ""},
                                                   {"dir/README", ""},
                                                   {"dir/", ""}})
    EXPECT_EQ(StringExtention::GetFileNamePath(c.path), c.name) << c.path;
}

TEST(StringExtentionTest, OnlyLettersDigitsAndUnderscoresPass) {
  for (const char* yes : {"a_1", "ABC", "_", "9"})
    EXPECT_TRUE(StringExtention::IsStringOnlyContainEnglishNumber(yes)) << yes;
  // The empty string is refused although it has no wrong character, and a letter outside ASCII
  // does not count as a letter.
  for (const char* no : {"", "a-1", "a 1", "é"})
    EXPECT_FALSE(StringExtention::IsStringOnlyContainEnglishNumber(no)) << no;
}

TEST(StringExtentionTest, FormatFillsNumberedPlacesAndKeepsABadFormat) {
  // Places are filled by number and may repeat: {1} takes b both times and {0} takes a.
  EXPECT_EQ(StringExtention::Format("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
  EXPECT_EQ(StringExtention::Format("level {0}", {"7"}), "level 7");
  // a place without an argument is an error, not a crash
  EXPECT_EQ(StringExtention::Format("{2}", {"a"}), "{2}");
  EXPECT_EQ(StringExtention::Combine({"ab", "", "c"}), "abc");
}

TEST(StringExtentionTest, AssetPathStartsAtAssets) {
  EXPECT_EQ(StringExtention::GetAssetPathFromWindowPath("D:/proj/Assets/UI/a.png"), "Assets/UI/a.png");
  // Without an Assets folder in the path there is no starting point, so the result is empty.
  EXPECT_EQ(StringExtention::GetAssetPathFromWindowPath("D:/proj/ui.png"), "");
}

}  // namespace
}  // namespace corelibtest
