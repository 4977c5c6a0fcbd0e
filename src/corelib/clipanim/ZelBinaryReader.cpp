/*
 * Walks a byte block with one forward-moving position. Reads that consume data go through Take,
 * which checks the bounds before it moves, so a refused Take leaves the position where it was. The
 * integer readers assemble their values byte by byte and therefore don't depend on the host's byte
 * order.
 */
#include "corelib/clipanim/ZelBinaryReader.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace qb {

std::span<const uint8_t> ZelBinaryReader::Take(size_t count) {
  // The position never passes the size, so this subtraction can't wrap, whereas position plus a
  // huge count could.
  if (count > data_.size() - position_)
    throw ZelBinaryReadError(fmt::format("end of data: {} bytes wanted at offset {} of {}", count, position_, data_.size()));
  auto bytes = data_.subspan(position_, count);
  position_ += count;
  return bytes;
}

uint8_t ZelBinaryReader::ReadByte() { return Take(1)[0]; }

uint16_t ZelBinaryReader::ReadUJInt16() {
  auto b = Take(2);
  return static_cast<uint16_t>(b[0] << 8 | b[1]);
}

uint32_t ZelBinaryReader::ReadUJInt32() {
  auto b = Take(4);
  // Bytes are widened to unsigned first, since a high byte of 0x80 or more shifted by 24 would not
  // fit a signed int.
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}

uint16_t ZelBinaryReader::ReadUInt16() {
  auto b = Take(2);
  return static_cast<uint16_t>(b[1] << 8 | b[0]);
}

uint32_t ZelBinaryReader::ReadUInt32() {
  auto b = Take(4);
  return uint32_t{b[3]} << 24 | uint32_t{b[2]} << 16 | uint32_t{b[1]} << 8 | b[0];
}

std::string ZelBinaryReader::ReadStringUTF() {
  int16_t length = ReadJInt16();
  // The length is signed, which caps a string at 32767 bytes; the offset reported is that of the
  // length field, two bytes back.
  if (length < 0) throw ZelBinaryReadError(fmt::format("negative string length {} at offset {}", length, position_ - 2));
  auto bytes = Take(static_cast<size_t>(length));
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

size_t ZelBinaryReader::ReadBytes(std::span<uint8_t> out) {
  if (out.empty()) return 0;
  size_t count = std::min(out.size(), data_.size() - position_);
  if (count == 0) throw ZelBinaryReadError(fmt::format("end of data at offset {}", position_));
  std::memcpy(out.data(), Take(count).data(), count);
  return count;
}

void ZelBinaryReader::ReadFully(std::span<uint8_t> buffer, size_t offset, size_t length) {
  // Checked before anything is taken, so a buffer that is too small consumes no data.
  if (offset > buffer.size() || length > buffer.size() - offset)
    throw ZelBinaryReadError(fmt::format("{} bytes at {} do not fit a buffer of {}", length, offset, buffer.size()));
  if (length == 0) return;
  std::memcpy(buffer.data() + offset, Take(length).data(), length);
}

void ZelBinaryReader::Skip(size_t count) { Take(count); }

}  // namespace qb
