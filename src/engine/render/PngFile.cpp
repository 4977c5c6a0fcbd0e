/*
 * Converts between PNG bytes and RGBA bitmaps with libpng's simplified API, and can read a size
 * without decoding. Decode reads the header, checks the size, and only then allocates the bitmap
 * and reads the pixels into it. Encode runs the writer twice, first to measure and then to write.
 * Failures come back as an empty result or false, with libpng's message or a local one in error.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cstring>

namespace engine {

namespace {
// Frees libpng's reader or writer state on every path out.
struct ImageGuard {
  png_image image;
  ImageGuard() {
    // libpng expects a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~ImageGuard() { png_image_free(&image); }
};

// Tests the unsigned values before they are cast to int, and puts the refused size into the error.
bool SizeTaken(png_uint_32 width, png_uint_32 height, std::string& error) {
  if (width > 0 && height > 0 && width <= PngFile::kMaxSide && height <= PngFile::kMaxSide) return true;
  error = "an image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is outside 1 to " +
          std::to_string(PngFile::kMaxSide) + " a side";
  return false;
}

// Reads the header into the guard's image; false, with error, unless it is a PNG's of a size
// the game takes.
bool BeginRead(ImageGuard& guard, std::span<const uint8_t> bytes, std::string& error) {
  png_image& image = guard.image;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = bytes.empty() ? "no bytes" : image.message;
    return false;
  }
  return SizeTaken(image.width, image.height, error);
}
}  // namespace

std::optional<Bitmap> PngFile::Decode(std::span<const uint8_t> bytes, std::string& error) {
  ImageGuard guard;
  if (!BeginRead(guard, bytes, error)) return std::nullopt;
  png_image& image = guard.image;
  // Set between the two read calls: the first fills in the file's own format, and this asks the
  // second to convert to RGBA.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  // The stride is positive, so rows are written from the top down, starting at row 0.
  if (!png_image_finish_read(&image, nullptr, bitmap.Row(0), static_cast<png_int_32>(image.width * 4), nullptr)) {
    error = image.message;
    return std::nullopt;
  }
  return bitmap;
}

bool PngFile::ReadSize(std::span<const uint8_t> bytes, int& width, int& height, std::string& error) {
  // Every PNG opens with its signature and then its header chunk: length, "IHDR", width, height.
  constexpr size_t kSignature = 8;
  // The length test comes first, because the reads below reach up to byte 23. The signature takes
  // bytes 0 to 7 and the chunk length 8 to 11, which puts "IHDR" at 12, the width at 16 and the
  // height at 20.
  if (bytes.size() < kSizeBytes || png_sig_cmp(bytes.data(), 0, kSignature) != 0 ||
      std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    error = "no PNG header";
    return false;
  }
  // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256.
  const png_uint_32 w = png_get_uint_32(bytes.data() + 16), h = png_get_uint_32(bytes.data() + 20);
  // On failure width and height keep the caller's values.
  if (!SizeTaken(w, h, error)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::vector<uint8_t> PngFile::Encode(const Bitmap& bitmap, std::string& error, Packing packing) {
  if (bitmap.width() <= 0 || bitmap.height() <= 0) {
    error = "an empty bitmap has no PNG";
    return {};
  }
  ImageGuard guard;
  png_image& image = guard.image;
  image.width = static_cast<png_uint_32>(bitmap.width());
  image.height = static_cast<png_uint_32>(bitmap.height());
  image.format = PNG_FORMAT_RGBA;
  if (packing == Packing::kQuickToRead) image.flags |= PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = 0;
  const void* pixels = bitmap.pixels().data();
  const auto stride = static_cast<png_int_32>(bitmap.width() * 4);
  // Measures the output by running the writer without a buffer.
  if (!png_image_write_get_memory_size(image, size, 0, pixels, stride, nullptr)) {
    error = image.message;
    return {};
  }
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, stride, nullptr)) {
    error = image.message;
    return {};
  }
  // The write call sets size to the bytes it really wrote, so the vector is cut to that.
  bytes.resize(size);
  return bytes;
}

}  // namespace engine
