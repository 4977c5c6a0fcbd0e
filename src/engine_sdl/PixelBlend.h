#pragma once
#include <cstdint>

namespace engine {

// Rows of 32-bit pixels (ARGB8888: blue, green, red, alpha bytes in memory) drawn "over" what is
// there with straight alpha, the source first multiplied by a tint (a pixel of the same kind):
// out = src * a + dst * (1 - a), out alpha = a + dst alpha * (1 - a), a = src alpha * tint
// alpha, each product rounded as x * y / 255. Four pixels at a time where SSE2 exists. What the
// software renderer's own blits do, several times faster.
class PixelBlend {
 public:
  static void BlendRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint);
  // A source known to be opaque: only the tint's colour applies.
  static void CopyRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint);
  // One colour over the row.
  static void FillRow(uint32_t* dst, int count, uint32_t color);
};

}  // namespace engine
