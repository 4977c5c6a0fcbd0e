#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace qb {

// Little-endian reads from a byte buffer at a cursor. Every read checks the bytes left: at the
// end it returns false and leaves the cursor where it was (an array read may have filled some
// of its elements). A successful read advances the cursor by the value's width.
class BytesUtil {
 public:
  using Bytes = std::span<const uint8_t>;

  static bool Read(Bytes bytes, bool& value, uint64_t& cursor);
  static bool Read(Bytes bytes, uint8_t& value, uint64_t& cursor);
  static bool Read(Bytes bytes, int16_t& value, uint64_t& cursor);
  static bool Read(Bytes bytes, int32_t& value, uint64_t& cursor);
  static bool Read(Bytes bytes, int64_t& value, uint64_t& cursor);
  static bool Read(Bytes bytes, uint16_t& value, uint64_t& cursor);
  static bool Read(Bytes bytes, uint32_t& value, uint64_t& cursor);
  static bool Read(Bytes bytes, uint64_t& value, uint64_t& cursor);

  // Fill the array's existing elements in order.
  template <typename T>
  static bool Read(Bytes bytes, std::span<T> values, uint64_t& cursor) {
    for (T& value : values) {
      if (!Read(bytes, value, cursor)) return false;
    }
    return true;
  }
  template <typename T>
  static bool Read(Bytes bytes, std::vector<T>& values, uint64_t& cursor) {
    return Read(bytes, std::span<T>(values), cursor);
  }
  // Fills each inner array in turn.
  static bool Read(Bytes bytes, std::vector<std::vector<int32_t>>& values, uint64_t& cursor);

  // Steps over `count` bytes; false when fewer are left.
  static bool Skip(Bytes bytes, uint64_t count, uint64_t& cursor);
  static uint64_t Remaining(Bytes bytes, uint64_t cursor) { return cursor < bytes.size() ? bytes.size() - cursor : 0; }
};

}  // namespace qb
