/*
 * Builds integers byte by byte, so the result does not depend on the host's byte order or on
 * alignment. The scalar overloads go through one template that checks the bytes left before it
 * touches the output or the cursor. Nested arrays are read one inner vector at a time, and the
 * size each vector already has decides how many elements are taken.
 */
#include "board/pack/BytesUtil.h"

namespace qb {

namespace {
template <typename T>
bool ReadLittleEndian(BytesUtil::Bytes bytes, T& value, uint64_t& cursor) {
  if (BytesUtil::Remaining(bytes, cursor) < sizeof(T)) return false;
  uint64_t raw = 0;
  // The first byte lands in the lowest bits: the bytes 34 12 read as 0x34 | 0x12 << 8 = 0x1234.
  for (size_t i = 0; i < sizeof(T); ++i) raw |= static_cast<uint64_t>(bytes[cursor + i]) << (8 * i);
  value = static_cast<T>(raw);
  cursor += sizeof(T);
  return true;
}
}  // namespace

bool BytesUtil::Read(Bytes bytes, bool& value, uint64_t& cursor) {
  uint8_t byte = 0;
  if (!ReadLittleEndian(bytes, byte, cursor)) return false;
  value = byte != 0;
  return true;
}
bool BytesUtil::Read(Bytes bytes, uint8_t& value, uint64_t& cursor) { return ReadLittleEndian(bytes, value, cursor); }
bool BytesUtil::Read(Bytes bytes, int16_t& value, uint64_t& cursor) { return ReadLittleEndian(bytes, value, cursor); }
bool BytesUtil::Read(Bytes bytes, int32_t& value, uint64_t& cursor) { return ReadLittleEndian(bytes, value, cursor); }
bool BytesUtil::Read(Bytes bytes, int64_t& value, uint64_t& cursor) { return ReadLittleEndian(bytes, value, cursor); }
bool BytesUtil::Read(Bytes bytes, uint16_t& value, uint64_t& cursor) { return ReadLittleEndian(bytes, value, cursor); }
bool BytesUtil::Read(Bytes bytes, uint32_t& value, uint64_t& cursor) { return ReadLittleEndian(bytes, value, cursor); }
bool BytesUtil::Read(Bytes bytes, uint64_t& value, uint64_t& cursor) { return ReadLittleEndian(bytes, value, cursor); }

bool BytesUtil::Read(Bytes bytes, std::vector<std::vector<int32_t>>& values, uint64_t& cursor) {
  for (std::vector<int32_t>& inner : values) {
    if (!Read(bytes, inner, cursor)) return false;
  }
  return true;
}

bool BytesUtil::Skip(Bytes bytes, uint64_t count, uint64_t& cursor) {
  // Comparing with the bytes left, rather than testing cursor + count, keeps a huge count from
  // wrapping around.
  if (Remaining(bytes, cursor) < count) return false;
  cursor += count;
  return true;
}

}  // namespace qb
