#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// XXTEA (Corrected Block TEA) over 32-bit words with a 128-bit key, plus the byte framing the
// file cache stores: the plain bytes as little-endian words followed by a length word.
class Xxtea {
 public:
  using Key = std::array<uint32_t, 4>;

  // Enciphers in place. The cipher needs at least two words: shorter input is left unchanged
  // and the result is false.
  static bool Encrypt(std::span<uint32_t> words, const Key& key);
  static bool Decrypt(std::span<uint32_t> words, const Key& key);

  // The key's UTF-8 bytes cut or zero-filled to 16 bytes, read as four little-endian words.
  static Key MakeKey(std::string_view text);

  // Empty content gives no bytes; otherwise 4 * (ceil(L / 4) + 1) bytes for L plain bytes.
  static std::vector<uint8_t> EncryptBytes(std::span<const uint8_t> plain, const Key& key);
  // No bytes give empty content. None when the input is too short to hold a cipher text
  // (under 8 bytes) or its length word does not fit the word count.
  static std::optional<std::vector<uint8_t>> DecryptBytes(std::span<const uint8_t> cipher, const Key& key);
};

}  // namespace engine
