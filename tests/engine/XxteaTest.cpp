#include "engine/io/Xxtea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Xxtea;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// A file holding two data words "abcdefgh" and the given length word.
std::vector<uint8_t> FileClaiming(uint32_t claimed, const Xxtea::Key& key) {
  std::vector<uint32_t> words{0x64636261, 0x68676665, claimed};
  Xxtea::Encrypt(words, key);
  std::vector<uint8_t> file;
  for (uint32_t word : words)
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<uint8_t>(word >> shift));
  return file;
}

struct WordVector {
  std::vector<uint32_t> plain;
  Xxtea::Key key;
  std::vector<uint32_t> cipher;
};

}  // namespace

// The first row is the widely published all-zero vector; the others were computed with a separate
// reference written from the cipher's definition and cross-checked by decryption.
TEST(XxteaTest, WordVectorsEncryptAndDecrypt) {
  const std::vector<WordVector> vectors = {
      {{0, 0}, {0, 0, 0, 0}, {0x053704AB, 0x575D8C80}},
      {{0x01234567, 0x89ABCDEF}, {0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF}, {0x34354989, 0xDD7D1A7A}},
      {{0, 1, 2, 3, 4},
       {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
       {0x1C4655F1, 0xBF25D00D, 0x83195E3A, 0xC279F9A3, 0xDEF90750}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
       {0x9E3779B9, 0x7F4A7C15, 0xF39CC060, 0x5CEDC834},
       {0x45E666EA, 0x7D0CBCF4, 0x3FDB456B, 0xBF96B8FE, 0x7FD2B0F9, 0x421F4EA4, 0xDF8B3766, 0x3F0C397D, 0x6702DD38,
        0x6C991A4C, 0x248FDD67, 0x0595A717, 0x0552BDF0, 0x1696E387}},
  };
  for (const WordVector& vector : vectors) {
    // given a plain block, when it is enciphered, then it matches the vector and deciphers back
    std::vector<uint32_t> words = vector.plain;
    ASSERT_TRUE(Xxtea::Encrypt(words, vector.key));
    EXPECT_EQ(words, vector.cipher);
    ASSERT_TRUE(Xxtea::Decrypt(words, vector.key));
    EXPECT_EQ(words, vector.plain);
  }
}

TEST(XxteaTest, FewerThanTwoWordsAreRefusedUnchanged) {
  std::vector<uint32_t> one{42};
  EXPECT_FALSE(Xxtea::Encrypt(one, {1, 2, 3, 4}));
  EXPECT_FALSE(Xxtea::Decrypt(one, {1, 2, 3, 4}));
  EXPECT_EQ(one, std::vector<uint32_t>{42});
  std::vector<uint32_t> none;
  EXPECT_FALSE(Xxtea::Encrypt(none, {1, 2, 3, 4}));
}

TEST(XxteaTest, KeyTextIsCutOrZeroFilledToSixteenBytes) {
  EXPECT_EQ(Xxtea::MakeKey("0123456789abcdef"), (Xxtea::Key{0x33323130, 0x37363534, 0x62613938, 0x66656463}));
  EXPECT_EQ(Xxtea::MakeKey("0123456789abcdefXYZ"), Xxtea::MakeKey("0123456789abcdef"));
  EXPECT_EQ(Xxtea::MakeKey("key"), (Xxtea::Key{0x0079656B, 0, 0, 0}));
  EXPECT_EQ(Xxtea::MakeKey(""), (Xxtea::Key{0, 0, 0, 0}));
}

TEST(XxteaTest, ByteFramingMatchesKnownFiles) {
  struct Case {
    std::string plain;
    std::string key;
    std::string fileHex;
  };
  const std::vector<Case> cases = {
      {"hello", "0123456789abcdef", "44b08d5d74d5d9c96a2daedd"},
      {"Quorbel save", "key", "e303478165dd9985610175d08541f203"},
      {std::string(1, '\0'), "a much longer key than sixteen bytes", "46d14ed90d6f41d8"},
  };
  for (const Case& c : cases) {
    const Xxtea::Key key = Xxtea::MakeKey(c.key);
    // given a content, when it is framed and enciphered, then the file holds the known bytes
    const std::vector<uint8_t> file = Xxtea::EncryptBytes(Bytes(c.plain), key);
    EXPECT_EQ(file, FromHex(c.fileHex)) << c.plain;
    const auto back = Xxtea::DecryptBytes(file, key);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Bytes(c.plain));
  }
}

TEST(XxteaTest, FileLengthIsFourBytesPerWordPlusTheLengthWord) {
  const Xxtea::Key key = Xxtea::MakeKey("0123456789abcdef");
  EXPECT_TRUE(Xxtea::EncryptBytes({}, key).empty());
  EXPECT_EQ(Xxtea::DecryptBytes({}, key), std::vector<uint8_t>{});
  for (size_t length = 1; length <= 9; ++length) {
    const std::vector<uint8_t> plain(length, static_cast<uint8_t>(0xA0 + length));
    const std::vector<uint8_t> file = Xxtea::EncryptBytes(plain, key);
    EXPECT_EQ(file.size(), 4 * ((length + 3) / 4 + 1)) << length;
    EXPECT_EQ(Xxtea::DecryptBytes(file, key), plain) << length;
  }
  EXPECT_EQ(Xxtea::EncryptBytes(Bytes("12345"), key).size(), 12u);
}

TEST(XxteaTest, LengthWordThatDoesNotFitGivesNoContent) {
  const Xxtea::Key key = Xxtea::MakeKey("0123456789abcdef");
  // given files whose deciphered length word claims too many or too few bytes for their size
  for (uint32_t claimed : {0u, 3u, 9u, 100u}) EXPECT_FALSE(Xxtea::DecryptBytes(FileClaiming(claimed, key), key)) << claimed;
  // the edges 5 and 8 fit two data words
  EXPECT_EQ(Xxtea::DecryptBytes(FileClaiming(5, key), key), Bytes("abcde"));
  EXPECT_EQ(Xxtea::DecryptBytes(FileClaiming(8, key), key), Bytes("abcdefgh"));
}

TEST(XxteaTest, TooShortOrWrongKeyInputIsNotContent) {
  const Xxtea::Key key = Xxtea::MakeKey("0123456789abcdef");
  EXPECT_FALSE(Xxtea::DecryptBytes(FromHex("01020304"), key));
  EXPECT_FALSE(Xxtea::DecryptBytes(FromHex("01020304050607"), key));
  // a file cut short by one byte is completed with a zero byte and no longer deciphers
  std::vector<uint8_t> file = FromHex("44b08d5d74d5d9c96a2daedd");
  file.pop_back();
  EXPECT_FALSE(Xxtea::DecryptBytes(file, key));
  EXPECT_FALSE(Xxtea::DecryptBytes(FromHex("44b08d5d74d5d9c96a2daedd"), Xxtea::MakeKey("another key")));
}
