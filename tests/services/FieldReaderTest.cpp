/*
 * Reads JSON objects into a small struct through FieldReader and checks what becomes of a member
 * whose value does not fit. The struct pairs keys with members in one visitor function, and the
 * reader stores through the references it receives. Lenient reading keeps the default for a misfit
 * and still succeeds, while strict reading throws at the first one, after earlier members have
 * been stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/fields/FieldReader.h"
#include "services/record/ItemType.h"

using nlohmann::json;
using qb::FieldReader;

namespace {
struct Numbers {
  int32_t small = -7;
  uint64_t id = 7;
  float volume = 0.5f;
  qb::ItemType item = qb::ItemType::Golds;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("small", self.small);
    visit("id", self.id);
    visit("volume", self.volume);
    visit("item", self.item);
  }
};
}  // namespace

TEST(FieldReaderTest, ANumberOutsideItsMembersRangeOrKindKeepsTheDefault) {
  struct Case {
    const char* name;
    json document;
    Numbers expected;
  };
  // An expected {} means the defaults -7, 7, 0.5 and Golds; the numbers are not zero, so a member
  // wrongly cleared would show. 2147483648 is one above the int32_t maximum, and 3.0 is refused
  // because JSON holds it as a floating-point number.
  const Case cases[] = {
      {"in range",
       {{"small", -2147483648LL}, {"id", 18446744073709551615ULL}, {"volume", 2}, {"item", 4}},
       {std::numeric_limits<int32_t>::min(), std::numeric_limits<uint64_t>::max(), 2.0f, qb::ItemType::ColourfulBall}},
      {"too large", {{"small", 2147483648LL}, {"volume", 1e300}, {"item", 1LL << 40}}, {}},
      {"negative id", {{"id", -1}}, {}},
      {"not whole", {{"small", 3.0}, {"id", 2.5}}, {}},
      {"not finite", {{"volume", std::nan("")}}, {}},
      {"not numbers", {{"small", "3"}, {"id", true}, {"volume", nullptr}, {"item", json::array()}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Numbers read;
    EXPECT_TRUE(FieldReader(FieldReader::Mode::Lenient, "test").Read(c.document, read, {}));
    EXPECT_EQ(read.small, c.expected.small);
    EXPECT_EQ(read.id, c.expected.id);
    EXPECT_EQ(read.volume, c.expected.volume);
    EXPECT_EQ(read.item, c.expected.item);
  }
}

TEST(FieldReaderTest, StrictReadingStopsAtTheFirstMismatchNamingIt) {
  Numbers read;
  try {
    FieldReader(FieldReader::Mode::Strict, "test").Read(json{{"small", 1}, {"volume", "loud"}}, read, {});
    FAIL() << "no error";
  } catch (const engine::DocumentReader::DocumentError& error) {
    EXPECT_STREQ(error.what(), "volume: expected a finite number, found \"loud\"");
  }
  EXPECT_EQ(read.small, 1);
}
