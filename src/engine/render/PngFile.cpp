#include "engine/render/PngFile.h"

#include <png.h>

#include <cstring>

namespace engine {

namespace {
// Frees libpng's reader or writer state on every path out.
struct ImageGuard {
  png_image image;
  ImageGuard() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~ImageGuard() { png_image_free(&image); }
};

// Reads the header into the guard's image; false, with error, unless it is a PNG's of a size
// the game takes.
bool BeginRead(ImageGuard& guard, std::span<const uint8_t> bytes, std::string& error) {
  png_image& image = guard.image;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = bytes.empty() ? "no bytes" : image.message;
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > PngFile::kMaxSide || image.height > PngFile::kMaxSide) {
    error = "an image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels is outside 1 to " + std::to_string(PngFile::kMaxSide) + " a side";
    return false;
  }
  return true;
}
}  // namespace

std::optional<Bitmap> PngFile::Decode(std::span<const uint8_t> bytes, std::string& error) {
  ImageGuard guard;
  if (!BeginRead(guard, bytes, error)) return std::nullopt;
  png_image& image = guard.image;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.Row(0), static_cast<png_int_32>(image.width * 4), nullptr)) {
    error = image.message;
    return std::nullopt;
  }
  return bitmap;
}

bool PngFile::ReadSize(std::span<const uint8_t> bytes, int& width, int& height, std::string& error) {
  ImageGuard guard;
  if (!BeginRead(guard, bytes, error)) return false;
  width = static_cast<int>(guard.image.width);
  height = static_cast<int>(guard.image.height);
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
  if (!png_image_write_get_memory_size(image, size, 0, pixels, stride, nullptr)) {
    error = image.message;
    return {};
  }
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, stride, nullptr)) {
    error = image.message;
    return {};
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace engine
