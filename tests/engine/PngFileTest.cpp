/*
 * Checks writing bitmaps to PNG bytes, reading them back, and reading only the size from the
 * header. A small sample bitmap goes through Encoded to give valid bytes, which the failure tests
 * then cut or alter. Every rejected input must also leave a reason in the error string.
 */
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

using engine::Bitmap;
using engine::PngFile;

namespace {
// Each pixel differs and every value fits a byte: the largest alpha is (4 + 2) * 40 = 240.
Bitmap Sample() {
  Bitmap b(5, 3);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      uint8_t* p = b.Row(y) + x * 4;
      p[0] = static_cast<uint8_t>(x * 50);
      p[1] = static_cast<uint8_t>(y * 100);
      p[2] = static_cast<uint8_t>(200 - x * 10);
      p[3] = static_cast<uint8_t>((x + y) * 40);  // (0, 0) is clear but keeps its colour
    }
  return b;
}

// A failed encode is reported here with its reason, but the empty vector is still returned to the
// caller.
std::vector<uint8_t> Encoded(const Bitmap& b) {
  std::string error;
  auto bytes = PngFile::Encode(b, error);
  EXPECT_FALSE(bytes.empty()) << error;
  return bytes;
}
}  // namespace

TEST(PngFileTest, PixelsSurviveAnEncodeAndDecodeExactlyWithStraightAlpha) {
  Bitmap original = Sample();
  std::string error;
  auto decoded = PngFile::Decode(Encoded(original), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->width(), 5);
  EXPECT_EQ(decoded->height(), 3);
  // Comparing raw bytes also covers the clear pixel at (0, 0), whose blue of 200 would be lost if
  // colour were multiplied by alpha.
  EXPECT_EQ(decoded->pixels(), original.pixels());
}

TEST(PngFileTest, AGreyPngWithAlphaDecodesToRgba) {
  // An artist's export need not be RGBA: two grey pixels, one half transparent.
  const uint8_t grey[] = {10, 255, 200, 128};
  png_image image;
  // libpng wants the image struct zeroed and its version set before use.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_GA;
  std::vector<uint8_t> bytes(1024);
  png_alloc_size_t size = bytes.size();
  // The size goes in as the buffer's capacity and comes back as the bytes written, so the buffer
  // is trimmed afterwards.
  ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, grey, 0, nullptr));
  bytes.resize(size);

  std::string error;
  auto decoded = PngFile::Decode(bytes, error);
  ASSERT_TRUE(decoded) << error;
  // The grey value fills all three colour channels, and the alpha of 128 does not darken the 200.
  const std::vector<uint8_t> rgba = {10, 10, 10, 255, 200, 200, 200, 128};
  EXPECT_EQ(decoded->pixels(), rgba);
}

TEST(PngFileTest, BytesThatAreNotAWholeReadablePngFailWithAReason) {
  std::vector<uint8_t> valid = Encoded(Sample());
  std::vector<uint8_t> truncated(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2));
  std::vector<uint8_t> flipped = valid;
  // The end chunk takes the last 12 bytes and the checksum before it 4 more, so 20 from the end is
  // still data.
  flipped[valid.size() - 20] ^= 0xff;  // inside the pixel data, before the end chunk
  std::string gif = "GIF89a\x01\x00\x01\x00";
  // Encoding is expected to accept a side one over the limit, and decoding to refuse it.
  std::vector<uint8_t> huge = Encoded(Bitmap(PngFile::kMaxSide + 1, 1));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not a PNG", std::vector<uint8_t>(gif.begin(), gif.end())},
      {"truncated", truncated},
      {"a damaged pixel chunk", flipped},
      {"too wide", huge},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PngFile::Decode(c.bytes, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(PngFileTest, AnEmptyBitmapHasNoPng) {
  std::string error;
  EXPECT_TRUE(PngFile::Encode(Bitmap(0, 4), error).empty());
  EXPECT_FALSE(error.empty());
}

TEST(PngFileTest, TheSizeIsReadFromTheHeaderAloneAndABadHeaderFails) {
  std::vector<uint8_t> valid = Encoded(Sample());
  // Only the first kSizeBytes bytes are handed over, so the size cannot depend on pixel data.
  std::vector<uint8_t> header(valid.begin(), valid.begin() + PngFile::kSizeBytes);
  int width = 0, height = 0;
  std::string error;
  ASSERT_TRUE(PngFile::ReadSize(header, width, height, error)) << error;
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 3);

  std::vector<uint8_t> huge = Encoded(Bitmap(PngFile::kMaxSide + 1, 1));
  std::vector<uint8_t> renamed = valid;
  // Eight signature bytes and a four-byte length come first, so byte 12 is the first letter of the
  // chunk's type.
  renamed[12] = 'X';  // the first chunk must be the header
  std::string gif = "GIF89a\x01\x00\x01\x00 and some more bytes";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"shorter than the header", std::vector<uint8_t>(valid.begin(), valid.begin() + PngFile::kSizeBytes - 1)},
      {"not a PNG", std::vector<uint8_t>(gif.begin(), gif.end())},
      {"no header chunk first", renamed},
      {"too wide", huge},
  };
  for (const Case& c : cases) {
    // Cleared each round, so a message left by the previous case cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(PngFile::ReadSize(c.bytes, width, height, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}
