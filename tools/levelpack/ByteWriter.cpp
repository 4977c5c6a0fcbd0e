/*
 * Builds a byte buffer by appending; the calls return the writer itself so that they can be
 * chained.
 */
#include "ByteWriter.h"

#include <zlib.h>

#include <stdexcept>

namespace qb::levelpack {

ByteWriter& ByteWriter::Le(uint64_t v, int width) {
  // Lowest byte first: 0x0102 at width 2 becomes 02 01.
  for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return *this;
}

ByteWriter& ByteWriter::Ascii(std::string_view text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

ByteWriter& ByteWriter::Append(std::span<const uint8_t> raw) {
  bytes_.insert(bytes_.end(), raw.begin(), raw.end());
  return *this;
}

ByteWriter& ByteWriter::Block(std::span<const uint8_t> raw) {
  // The worst-case size goes in as the buffer's capacity; compress2 replaces it with the bytes
  // really used, and only those are appended.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  // Thrown before anything is appended, so a failed block leaves the buffer unchanged.
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib could not compress a block");
  }
  U32(static_cast<uint32_t>(raw.size()));
  U32(static_cast<uint32_t>(packedSize));
  bytes_.insert(bytes_.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packedSize));
  return *this;
}

}  // namespace qb::levelpack
