#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace qb {

// A read past the end of the data or a malformed field; the message says which.
class ZelBinaryReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads integers and strings from a block of bytes ("J" in a name: big-endian, high byte first).
// Every read checks the end of the data and throws ZelBinaryReadError past it, so a file cut
// short can never be read out of bounds.
class ZelBinaryReader {
 public:
  explicit ZelBinaryReader(std::span<const uint8_t> data) : data_(data) {}

  uint8_t ReadByte();
  int16_t ReadJInt16() { return static_cast<int16_t>(ReadUJInt16()); }
  uint16_t ReadUJInt16();
  int32_t ReadJInt32() { return static_cast<int32_t>(ReadUJInt32()); }
  uint32_t ReadUJInt32();
  int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
  uint16_t ReadUInt16();
  int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
  uint32_t ReadUInt32();
  // A big-endian 16-bit byte length, then that many bytes of UTF-8.
  std::string ReadStringUTF();
  // Fills as much of the span as the data still holds; none left at all is an error.
  size_t ReadBytes(std::span<uint8_t> out);
  // Exactly length bytes into buffer from offset.
  void ReadFully(std::span<uint8_t> buffer, size_t offset, size_t length);
  // Skips count bytes.
  void Skip(size_t count);

  size_t GetDataSize() const { return data_.size(); }
  size_t position() const { return position_; }

 private:
  std::span<const uint8_t> Take(size_t count);

  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

}  // namespace qb
