/*
 * Draws tiny pictures into an 8 x 8 pixel buffer through QuadBlit::Draw and compares the whole
 * buffer with what geometry says it should hold. Three corners describe a quad: its origin and the
 * far ends of its two edges, with a target position and a place on the picture, from 0 to 1, for
 * each corner. A fresh buffer starts as opaque black, so a pixel drawn by mistake shows up as
 * clearly as one left out. The tests cover texel choice, edges shared by two quads, and draws that
 * must leave pixels alone.
 */
#include "engine_sdl/QuadBlit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using engine::QuadBlit;

namespace {
constexpr int kSize = 8;  // the target is kSize x kSize
constexpr uint32_t kEmpty = 0xFF000000u;

// A 4 x 2 picture whose opaque pixels all differ: texel (x, y) is Texel(x, y).
uint32_t Texel(int x, int y) { return 0xFF000000u | static_cast<uint32_t>(10 + x) << 16 | static_cast<uint32_t>(20 + y) << 8; }
// Texels are stored row by row, (x, y) at index y * 4 + x, and the static vector keeps the pointer
// handed to Draw valid.
const std::vector<uint32_t>& Picture() {
  static const std::vector<uint32_t> pixels = [] {
    std::vector<uint32_t> p;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) p.push_back(Texel(x, y));
    return p;
  }();
  return pixels;
}

struct Target {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kSize * kSize, kEmpty);
  // The bounds are left, top, right and bottom, the last two exclusive. The view points into this
  // object's vector, so it must not outlive it.
  QuadBlit::Target Whole() { return {pixels.data(), kSize, 0, 0, kSize, kSize}; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * kSize + x]; }
};

// Where a target pixel's colour comes from: the texel it shows, or none (left as it was).
using Expected = std::function<std::optional<std::pair<int, int>>(int x, int y)>;

// The texel is worked out before the bounds are checked, so it may be nonsense outside: the first
// case gives (-2, -3) at pixel (0, 0), which is dropped here.
std::optional<std::pair<int, int>> Inside(int x, int y, int left, int top, int width, int height, std::pair<int, int> texel) {
  if (x < left || y < top || x >= left + width || y >= top + height) return std::nullopt;
  return texel;
}

struct Case {
  std::string name;
  QuadBlit::Corner origin, alongS, alongT;
  Expected expected;
};
}  // namespace

TEST(QuadBlitTest, EachTargetPixelTakesTheTexelUnderItsCentre) {
  // In the quarter turn, pixel (4, 1) has its centre at (4.5, 1.5): 0.5 / 4 along S and 0.5 / 2
  // along T, which is texel (0, 0), as {y - 1, 4 - x} says.
  const std::vector<Case> cases = {
      {"upright at its own size", {2, 3, 0, 0}, {6, 3, 1, 0}, {2, 5, 0, 1},
       [](int x, int y) { return Inside(x, y, 2, 3, 4, 2, {x - 2, y - 3}); }},
      {"a quarter turn: the picture's rows run down the target", {5, 1, 0, 0}, {5, 5, 1, 0}, {3, 1, 0, 1},
       [](int x, int y) { return Inside(x, y, 3, 1, 2, 4, {y - 1, 4 - x}); }},
      {"a half turn", {6, 4, 0, 0}, {2, 4, 1, 0}, {6, 2, 0, 1},
       [](int x, int y) { return Inside(x, y, 2, 2, 4, 2, {5 - x, 3 - y}); }},
      {"mirrored by its places on the picture", {0, 0, 1, 0}, {4, 0, 0, 0}, {0, 2, 1, 1},
       [](int x, int y) { return Inside(x, y, 0, 0, 4, 2, {3 - x, y}); }},
      {"stretched twice each way", {0, 0, 0, 0}, {8, 0, 1, 0}, {0, 4, 0, 1},
       [](int x, int y) { return Inside(x, y, 0, 0, 8, 4, {x / 2, y / 2}); }},
      {"half a pixel off: the pixels whose centres it covers", {0.5f, 0.5f, 0, 0}, {4.5f, 0.5f, 1, 0}, {0.5f, 2.5f, 0, 1},
       [](int x, int y) { return Inside(x, y, 0, 0, 4, 2, {x, y}); }},
      {"the right half of the picture's top row stretched over six pixels", {1, 6, 0.5f, 0}, {7, 6, 1, 0}, {1, 7, 0.5f, 0.5f},
       [](int x, int y) { return Inside(x, y, 1, 6, 6, 1, {x < 4 ? 2 : 3, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    QuadBlit blit;
    blit.Draw(target.Whole(), {Picture().data(), 4, 2}, c.origin, c.alongS, c.alongT, 0xFFFFFFFFu);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        auto texel = c.expected(x, y);
        EXPECT_EQ(target.At(x, y), texel ? Texel(texel->first, texel->second) : kEmpty) << "at " << x << ", " << y;
      }
  }
}

TEST(QuadBlitTest, NeighboursSharingATurnedEdgeCoverEachPixelOnce) {
  // Two halves of a square turned by 30 degrees, their shared edge through pixel centres'
  // gaps at every angle; a half-clear white drawn twice over black would show brighter.
  const uint32_t halfWhite = 0x80FFFFFFu;
  const float c = 0.8660254f, s = 0.5f;
  // Turns a point of the square's own 6 x 5 frame by 30 degrees and moves it to the target.
  auto at = [&](float along, float across, float u, float v) {
    return QuadBlit::Corner{1.5f + along * c - across * s, 0.7f + along * s + across * c, u, v};
  };
  Target target;
  QuadBlit blit;
  // The edge at along = 3 is the far side here and the origin side in the next draw, so both must
  // decide alike about pixels on it.
  blit.Draw(target.Whole(), {&halfWhite, 1, 1}, at(0, 0, 0, 0), at(3, 0, 1, 0), at(0, 5, 0, 1), 0xFFFFFFFFu);
  blit.Draw(target.Whole(), {&halfWhite, 1, 1}, at(3, 0, 0, 0), at(6, 0, 1, 0), at(3, 5, 0, 1), 0xFFFFFFFFu);
  int drawn = 0;
  for (uint32_t pixel : target.pixels) {
    uint32_t red = (pixel >> 16) & 0xFF;
    EXPECT_TRUE(red == 0 || red == 0x80) << std::hex << pixel;
    drawn += red == 0x80;
  }
  EXPECT_NEAR(drawn, 30, 3);  // the square's area
}

TEST(QuadBlitTest, NothingIsDrawnOutsideTheTargetsBoundsOrForAClearTintOrNoArea) {
  const uint32_t white = 0xFFFFFFFFu;
  Target target;
  QuadBlit blit;
  QuadBlit::Target clipped = target.Whole();
  clipped.left = 2, clipped.top = 1, clipped.right = 5, clipped.bottom = 3;
  blit.Draw(clipped, {&white, 1, 1}, {-4, -4, 0, 0}, {12, -4, 1, 0}, {-4, 12, 0, 1}, white);
  blit.Draw(target.Whole(), {&white, 1, 1}, {0, 0, 0, 0}, {8, 0, 1, 0}, {0, 8, 0, 1}, 0x00FFFFFFu);
  // These three corners lie on one line, so the quad has no area: 8 * 4 - 8 * 4 = 0.
  blit.Draw(target.Whole(), {&white, 1, 1}, {0, 0, 0, 0}, {8, 8, 1, 0}, {4, 4, 0, 1}, white);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      EXPECT_EQ(target.At(x, y), x >= 2 && x < 5 && y >= 1 && y < 3 ? white : kEmpty) << "at " << x << ", " << y;
}
