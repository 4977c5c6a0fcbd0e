#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qb::levelpack {

// Appends little-endian values, the byte form level packs are read in, and zlib blocks.
class ByteWriter {
 public:
  ByteWriter& U8(uint8_t v) { return Le(v, 1); }
  ByteWriter& U16(uint16_t v) { return Le(v, 2); }
  ByteWriter& U32(uint32_t v) { return Le(v, 4); }
  ByteWriter& I32(int32_t v) { return Le(static_cast<uint32_t>(v), 4); }
  ByteWriter& U64(uint64_t v) { return Le(v, 8); }
  ByteWriter& Ascii(std::string_view text);
  ByteWriter& Append(std::span<const uint8_t> raw);
  // A block: u32 raw size, u32 packed size, then the zlib stream of `raw`.
  ByteWriter& Block(std::span<const uint8_t> raw);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  ByteWriter& Le(uint64_t v, int width);

  std::vector<uint8_t> bytes_;
};

}  // namespace qb::levelpack
