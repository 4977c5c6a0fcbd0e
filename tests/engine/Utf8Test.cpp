/*
 * Checks the conversion between UTF-8 bytes and code points, and the helpers that count and step
 * through a string by code point. The samples cover sequences of one to four bytes as well as
 * malformed input.
 */
#include "engine/io/Utf8.h"

#include <gmock/gmock.h>

using engine::Utf8;
using ::testing::ElementsAre;

TEST(Utf8Test, DecodesCodePointsAndReadsBadBytesOneByOne) {
  EXPECT_THAT(Utf8::Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), ElementsAre(U'a', U'\u00E9', U'\u20AC', U'\U0001F600'));
  // A cut sequence, a stray continuation byte and an overlong lead each read as their byte
  EXPECT_THAT(Utf8::Decode("\xE2\x82"), ElementsAre(0xE2, 0x82));
  // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
  EXPECT_THAT(Utf8::Decode("\x80" "b"), ElementsAre(0x80, U'b'));
  EXPECT_THAT(Utf8::Decode("\xC0\xAF"), ElementsAre(0xC0, 0xAF));
}

TEST(Utf8Test, EncodesAndCountsByCodePoints) {
  std::string out;
  // The last two values lie past the Unicode range and among the surrogates; each is written as
  // U+FFFD, the bytes EF BF BD.
  for (char32_t c : {U'a', U'\u00E9', U'\u20AC', U'\U0001F600', char32_t{0x110000}, char32_t{0xD800}}) Utf8::Append(out, c);
  EXPECT_EQ(out, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::Length("a\xC3\xA9z"), 3);
  // "a" takes byte 0 and the accented letter bytes 1 and 2, so the third character starts at byte
  // 3. An index past the end, such as 9, gives the size, 4.
  EXPECT_EQ(Utf8::ByteOffset("a\xC3\xA9z", 2), 3u);
  EXPECT_EQ(Utf8::ByteOffset("a\xC3\xA9z", 9), 4u);
  EXPECT_EQ(Utf8::Next("a\xC3\xA9z", 1), 3u);
}
