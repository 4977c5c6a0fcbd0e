/*
 * Draws SVG files written to a temporary folder and checks the bitmap's size and colours, then
 * checks that inputs that cannot be drawn give no bitmap and a non-empty error.
 */
#include "SvgRasteriser.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "SvgFixture.h"

using qb::svgatlas::SvgRasteriser;
using svgatlastest::TempFolder;

namespace {
// Turns each 0 to 1 channel into the nearest byte, so 0.5 becomes 128, and allows a difference of
// 2 for rounding in blending and alpha conversion.
void ExpectNear(engine::Color got, int r, int g, int b, int a, const std::string& where) {
  auto byte = [](float c) { return static_cast<int>(c * 255 + 0.5f); };
  EXPECT_NEAR(byte(got.r), r, 2) << where;
  EXPECT_NEAR(byte(got.g), g, 2) << where;
  EXPECT_NEAR(byte(got.b), b, 2) << where;
  EXPECT_NEAR(byte(got.a), a, 2) << where;
}
}  // namespace

TEST(SvgRasteriserTest, AnSvgIsDrawnAtItsSizeTimesTheScaleWithStraightAlpha) {
  TempFolder folder("raster");
  auto svg = folder.Write("halves.svg", svgatlastest::TwoHalves(20, 10));
  struct Case {
    double scale;
    int width, height;
  } cases[] = {{1, 20, 10}, {2.5, 50, 25}, {0.5, 10, 5}};
  for (const Case& c : cases) {
    std::string error;
    auto bitmap = SvgRasteriser::Rasterise(svg, c.scale, error);
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(bitmap->width(), c.width) << c.scale;
    EXPECT_EQ(bitmap->height(), c.height) << c.scale;
    // The samples lie at a quarter and three quarters of the width, away from the blended seam: at
    // scale 2.5 they are columns 12 and 37, with the seam at 25.
    ExpectNear(bitmap->GetPixel(c.width / 4, c.height / 2), 255, 0, 0, 255, "left half");
    // Cairo's premultiplied 50% green comes back as full green at half alpha.
    ExpectNear(bitmap->GetPixel(c.width * 3 / 4, c.height / 2), 0, 255, 0, 128, "right half");
  }
}

TEST(SvgRasteriserTest, AnSvgThatCannotBeDrawnFailsWithAReason) {
  TempFolder folder("raster_bad");
  // "no size" has a viewBox but neither width nor height, so a viewBox alone does not count as a
  // size.
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"malformed", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\""},
      {"not svg", "hello"},
      {"no size", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"5\" height=\"5\"/></svg>"},
      {"too large", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40000\" height=\"10\"/>"},
  };
  for (const Case& c : cases) {
    auto svg = folder.Write(std::string(c.name) + ".svg", c.text);
    std::string error;
    EXPECT_FALSE(SvgRasteriser::Rasterise(svg, 1, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  std::string error;
  // A path with no file must also come back as an error.
  EXPECT_FALSE(SvgRasteriser::Rasterise(folder.path() / "absent.svg", 1, error));
  EXPECT_FALSE(error.empty());
}
