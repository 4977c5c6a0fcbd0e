/*
 * Enciphers blocks of words in place and frames byte content so that its exact length survives the
 * round trip. EncryptBytes packs bytes into words, appends the length and runs Encrypt;
 * DecryptBytes undoes this and uses the recovered length word to check and cut the result. Both
 * directions share Mix and Rounds, so a change to either makes content enciphered earlier
 * unreadable.
 */
#include "engine/io/Xxtea.h"

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

uint32_t Mix(uint32_t y, uint32_t z, uint32_t sum, size_t p, uint32_t e, const Xxtea::Key& key) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Short blocks get more rounds: 32 for 2 words, 7 for 52, 6 from 53 up. n must not be 0, which the
// callers' size check ensures.
uint32_t Rounds(size_t n) { return static_cast<uint32_t>(6 + 52 / n); }

// Little-endian words; a trailing partial word is completed with zero bytes.
std::vector<uint32_t> ToWords(std::span<const uint8_t> bytes, size_t extraWords) {
  std::vector<uint32_t> words((bytes.size() + 3) / 4 + extraWords, 0);
  for (size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= static_cast<uint32_t>(bytes[i]) << (8 * (i % 4));
  return words;
}

std::vector<uint8_t> ToBytes(std::span<const uint32_t> words, size_t count) {
  std::vector<uint8_t> bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
  return bytes;
}

}  // namespace

bool Xxtea::Encrypt(std::span<uint32_t> v, const Key& key) {
  const size_t n = v.size();
  if (n < 2) return false;
  uint32_t sum = 0;
  uint32_t z = v[n - 1];
  for (uint32_t round = Rounds(n); round > 0; --round) {
    sum += kDelta;
    const uint32_t e = (sum >> 2) & 3;
    for (size_t p = 0; p < n; ++p) {
      // For the last word this wraps to v[0], already changed in this round.
      const uint32_t y = v[(p + 1) % n];
      z = v[p] += Mix(y, z, sum, p, e, key);
    }
  }
  return true;
}

bool Xxtea::Decrypt(std::span<uint32_t> v, const Key& key) {
  const size_t n = v.size();
  if (n < 2) return false;
  const uint32_t rounds = Rounds(n);
  // Starts from the sum Encrypt ended with; the product wraps modulo 2^32 just as the repeated
  // additions did.
  uint32_t sum = rounds * kDelta;
  uint32_t y = v[0];
  for (uint32_t round = rounds; round > 0; --round) {
    const uint32_t e = (sum >> 2) & 3;
    // Undoes the words last to first, so each is unmixed with the same neighbours it was mixed
    // with.
    for (size_t p = n; p-- > 0;) {
      const uint32_t z = v[(p + n - 1) % n];
      y = v[p] -= Mix(y, z, sum, p, e, key);
    }
    sum -= kDelta;
  }
  return true;
}

Xxtea::Key Xxtea::MakeKey(std::string_view text) {
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size() && i < text.size(); ++i) bytes[i] = static_cast<uint8_t>(text[i]);
  const std::vector<uint32_t> words = ToWords(bytes, 0);
  return {words[0], words[1], words[2], words[3]};
}

std::vector<uint8_t> Xxtea::EncryptBytes(std::span<const uint8_t> plain, const Key& key) {
  if (plain.empty()) return {};
  if (plain.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("content too long to encipher");
  // The extra word guarantees at least two, so Encrypt cannot refuse: 5 bytes become 2 words plus
  // the length, 12 bytes out.
  std::vector<uint32_t> words = ToWords(plain, 1);
  words.back() = static_cast<uint32_t>(plain.size());
  Encrypt(words, key);
  return ToBytes(words, words.size() * 4);
}

std::optional<std::vector<uint8_t>> Xxtea::DecryptBytes(std::span<const uint8_t> cipher, const Key& key) {
  if (cipher.empty()) return std::vector<uint8_t>{};
  std::vector<uint32_t> words = ToWords(cipher, 0);
  if (!Decrypt(words, key)) return std::nullopt;
  const uint64_t length = words.back();
  const uint64_t capacity = 4 * (static_cast<uint64_t>(words.size()) - 1);
  // Padding is at most 3 bytes, so 3 words (capacity 8) admit only lengths 5 to 8.
  if (length + 3 < capacity || length > capacity) return std::nullopt;
  return ToBytes(words, static_cast<size_t>(length));
}

}  // namespace engine
