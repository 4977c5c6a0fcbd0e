#include "engine_sdl/PixelBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using engine::PixelBlend;

namespace {
uint32_t Argb(int a, int r, int g, int b) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}
int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// "Over" in floating point, the source tinted first.
uint32_t Reference(uint32_t src, uint32_t dst, uint32_t tint) {
  double t[4], s[4], d[4];
  for (int i = 0; i < 4; ++i) {
    t[i] = Channel(tint, i * 8) / 255.0;
    s[i] = Channel(src, i * 8) / 255.0 * t[i];
    d[i] = Channel(dst, i * 8) / 255.0;
  }
  double a = s[3];
  uint32_t out = static_cast<uint32_t>(std::lround((a + d[3] * (1 - a)) * 255)) << 24;
  for (int i = 0; i < 3; ++i) out |= static_cast<uint32_t>(std::lround((s[i] * a + d[i] * (1 - a)) * 255)) << (i * 8);
  return out;
}

void ExpectWithinOne(uint32_t got, uint32_t want, int at) {
  for (int shift = 0; shift < 32; shift += 8)
    EXPECT_LE(std::abs(Channel(got, shift) - Channel(want, shift)), 1) << "pixel " << at << ", byte " << shift / 8;
}
}  // namespace

TEST(PixelBlendTest, BlendingMatchesTheFormulaForEveryAlphaTintAndRowLength) {
  // Rows of every length up to 9 (the four-at-a-time part and the rest), over alphas from clear
  // to opaque, plain and tinted
  std::srand(7);
  for (uint32_t tint : {0xFFFFFFFFu, Argb(128, 255, 128, 0), Argb(255, 10, 200, 90)}) {
    for (int count = 1; count <= 9; ++count) {
      std::vector<uint32_t> src(count), dst(count), want(count);
      for (int i = 0; i < count; ++i) {
        int alpha = i == 0 ? 0 : i == 1 ? 255 : std::rand() % 256;
        src[i] = Argb(alpha, std::rand() % 256, std::rand() % 256, std::rand() % 256);
        dst[i] = Argb(std::rand() % 256, std::rand() % 256, std::rand() % 256, std::rand() % 256);
        want[i] = Reference(src[i], dst[i], tint);
      }
      PixelBlend::BlendRow(dst.data(), src.data(), count, tint);
      for (int i = 0; i < count; ++i) ExpectWithinOne(dst[i], want[i], i);
    }
  }
}

TEST(PixelBlendTest, CopiesAndFillsAreTheSameOver) {
  std::vector<uint32_t> src(7, Argb(255, 200, 100, 50)), dst(7, Argb(255, 1, 2, 3));
  PixelBlend::CopyRow(dst.data(), src.data(), 7, Argb(255, 128, 255, 0));
  for (int i = 0; i < 7; ++i) ExpectWithinOne(dst[i], Argb(255, 100, 100, 0), i);
  PixelBlend::FillRow(dst.data(), 7, Argb(64, 255, 255, 255));
  for (int i = 0; i < 7; ++i) ExpectWithinOne(dst[i], Reference(Argb(64, 255, 255, 255), Argb(255, 100, 100, 0), 0xFFFFFFFFu), i);
}

TEST(PixelBlendTest, RunsOfOpaqueAndClearPixelsBlendAsTheFormulaSays) {
  // Groups of four opaque or clear pixels take shortcuts: an opaque one replaces the target
  // (untinted), a clear one leaves it (tinted or not); a group with one pixel of another alpha
  // is blended as a whole.
  const int alphas[] = {255, 255, 255, 255, 0, 0, 0, 0, 255, 255, 0, 255, 0, 0, 1, 0, 254, 255, 255, 255, 255};
  const int count = static_cast<int>(std::size(alphas));
  for (uint32_t tint : {0xFFFFFFFFu, Argb(200, 255, 255, 255)}) {
    std::vector<uint32_t> src(count), dst(count), want(count);
    for (int i = 0; i < count; ++i) {
      src[i] = Argb(alphas[i], 10 * i, 255 - 7 * i, 3 * i);
      dst[i] = Argb(100 + i, 7 * i, 11 * i, 255 - 5 * i);
      want[i] = Reference(src[i], dst[i], tint);
    }
    PixelBlend::BlendRow(dst.data(), src.data(), count, tint);
    for (int i = 0; i < count; ++i) ExpectWithinOne(dst[i], want[i], i);
    if (tint == 0xFFFFFFFFu) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(dst[i], src[i]) << i;
    }
    for (int i = 4; i < 8; ++i) EXPECT_EQ(dst[i], Argb(100 + i, 7 * i, 11 * i, 255 - 5 * i)) << i;
  }
}
