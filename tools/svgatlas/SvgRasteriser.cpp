/*
 * Turns one SVG file into a bitmap of straight RGBA: librsvg parses the file and draws it into a
 * cairo image surface, whose premultiplied pixels are then converted into the result. The pixel
 * size is worked out and checked before the surface is created. The first step that fails ends the
 * work with its reason in the error string, and the small deleters release the librsvg and cairo
 * objects on each way out.
 */
#include "SvgRasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "engine/render/PngFile.h"

namespace qb::svgatlas {

namespace {
struct HandleFree {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Copies the text before g_clear_error frees it and resets the caller's pointer to null; the
// fallback serves when no GError was set.
std::string TakeMessage(GError*& error, const char* fallback) {
  std::string message = error ? error->message : fallback;
  g_clear_error(&error);
  return message;
}

// Cairo's pixels are native-endian 0xAARRGGBB words with premultiplied colour.
void CopyStraight(cairo_surface_t* surface, engine::Bitmap& out) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < out.height(); ++y) {
    // The stride counts bytes and may exceed width * 4, so the row is found in bytes before the
    // cast to words.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    uint8_t* dst = out.Row(y);
    for (int x = 0; x < out.width(); ++x, dst += 4) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128. Zero
      // alpha would divide by zero, so it yields 0.
      auto unpremultiply = [a](uint32_t c) { return static_cast<uint8_t>(a == 0 ? 0 : (c * 255 + a / 2) / a); };
      dst[0] = unpremultiply((p >> 16) & 0xff);
      dst[1] = unpremultiply((p >> 8) & 0xff);
      dst[2] = unpremultiply(p & 0xff);
      dst[3] = static_cast<uint8_t>(a);
    }
  }
}
}  // namespace

std::optional<engine::Bitmap> SvgRasteriser::Rasterise(const std::filesystem::path& svg, double scale,
                                                         std::string& error) {
  GError* gerror = nullptr;
  std::unique_ptr<RsvgHandle, HandleFree> handle(rsvg_handle_new_from_file(svg.c_str(), &gerror));
  if (!handle) {
    error = TakeMessage(gerror, "it cannot be read");
    return std::nullopt;
  }
  // Must precede the size query, which uses the dpi to convert physical units: 1in becomes 96
  // pixels.
  rsvg_handle_set_dpi(handle.get(), 96);
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0) {
    error = "it has no width and height in pixels (give the svg element both)";
    return std::nullopt;
  }
  // A hair under whole pixels rounds down, so 64 units at scale 1 stay 64 pixels.
  const int pixelsWide = static_cast<int>(std::ceil(width * scale - 1e-6));
  const int pixelsHigh = static_cast<int>(std::ceil(height * scale - 1e-6));
  if (pixelsWide < 1 || pixelsHigh < 1 || pixelsWide > engine::PngFile::kMaxSide ||
      pixelsHigh > engine::PngFile::kMaxSide) {
    error = "it would be " + std::to_string(pixelsWide) + " x " + std::to_string(pixelsHigh) +
            " pixels, outside 1 to " + std::to_string(engine::PngFile::kMaxSide) + " a side";
    return std::nullopt;
  }
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh));
  std::unique_ptr<cairo_t, ContextFree> context(cairo_create(surface.get()));
  // cairo_create never returns null and takes on a failed surface's error, so this one check
  // covers both objects.
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_status(context.get()));
    return std::nullopt;
  }
  cairo_scale(context.get(), scale, scale);
  // The viewport stays in unscaled pixels because cairo_scale already enlarges it; scaling here
  // too would apply the factor twice.
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &gerror)) {
    error = TakeMessage(gerror, "librsvg cannot draw it");
    return std::nullopt;
  }
  // Completes pending drawing before the pixels are read directly from memory.
  cairo_surface_flush(surface.get());
  engine::Bitmap bitmap(pixelsWide, pixelsHigh);
  CopyStraight(surface.get(), bitmap);
  return bitmap;
}

}  // namespace qb::svgatlas
