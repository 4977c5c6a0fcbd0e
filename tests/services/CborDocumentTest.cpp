/*
 * Checks CborDocument::Parse in two ways: documents written by the JSON library must come back
 * equal, and hand-written bytes must give either the expected object or an empty optional.
 */
#include <gtest/gtest.h>

#include "services/fields/CborDocument.h"

using nlohmann::json;
using qb::CborDocument;

TEST(CborDocumentTest, ReadsWhatTheLibraryWritesAsTheLibraryReadsIt) {
  json big = json::object();
  // The keys are numbers as text, so they sort as text: "10" comes before "2".
  for (int i = 0; i < 3000; ++i) big[std::to_string(i)] = i % 4;
  const json documents[] = {
      json::object(),
      {{"a", nullptr}, {"b", true}, {"c", -5}, {"d", 18446744073709551615ULL}, {"e", 0.25}, {"f", "text"}},
      {{"nested", {{"list", {1, {2, 3}, {{"x", json::array()}}}}, {"empty", json::object()}}}},
      {{"stars", big}},
      json::array({1, "two", json::binary({3, 4})}),
  };
  for (const json& document : documents) {
    std::optional<json> read = CborDocument::Parse(json::to_cbor(document));
    ASSERT_TRUE(read.has_value()) << document.dump();
    EXPECT_EQ(*read, document);
  }
}

TEST(CborDocumentTest, KeysOutOfOrderStillLandInTheirPlaces) {
  // {"b": 1, "a": 2, "b": 3}: a writer that neither sorts nor merges keys.
  const std::vector<uint8_t> bytes{0xA3, 0x61, 'b', 0x01, 0x61, 'a', 0x02, 0x61, 'b', 0x03};
  // The later value of a repeated key wins, so b is 3 and not 1.
  EXPECT_EQ(CborDocument::Parse(bytes), json({{"a", 2}, {"b", 3}}));
}

TEST(CborDocumentTest, BytesThatAreNotOneCompleteValueGiveNone) {
  // The list with the huge count has no elements behind it, so it must be refused for missing data
  // and not lead to an attempt to hold that many.
  const std::vector<uint8_t> cases[] = {
      {},
      {0xFF},
      {0xA2, 0x61, 'a', 0x01},                                 // an object cut short
      {0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // a list claiming 2^64 - 1 elements
      {0x01, 0x02},                                            // a second value after the first
  };
  // The cases have 0, 1, 4, 9 and 2 bytes, so the size in the message is enough to tell which one
  // failed.
  for (const auto& bytes : cases) EXPECT_FALSE(CborDocument::Parse(bytes).has_value()) << bytes.size() << " bytes";
}
