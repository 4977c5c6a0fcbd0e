#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An RGBA image in memory (8 bits per channel, straight alpha, rows from the top): atlas pages
// and mesh textures. Backends upload it once and again only when its version changes.
class Bitmap {
 public:
  Bitmap(int width, int height);
  // A bitmap of known size whose pixels are made on first use: fill writes them into the
  // cleared bitmap. An atlas page is decoded when it is first drawn or read, so a run that
  // draws nothing never decodes it.
  static Bitmap Deferred(int width, int height, std::function<void(Bitmap&)> fill);

  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the life of the program, so a backend cache never mistakes a new bitmap for an
  // old one at the same address.
  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }
  // Call after changing pixels that a backend may already hold.
  void MarkChanged() { ++version_; }

  // Four bytes per pixel: red, green, blue, alpha.
  const std::vector<uint8_t>& pixels() const {
    Realise();
    return pixels_;
  }
  uint8_t* Row(int y) {
    Realise();
    return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 4;
  }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Outside the bitmap: clear.
  Color GetPixel(int x, int y) const;
  // Outside the bitmap: nothing.
  void SetPixel(int x, int y, Color color);
  // Source-over blending of color onto the pixel.
  void BlendPixel(int x, int y, Color color);
  // Copies src with its top-left corner at (x, y), clipped to this bitmap.
  void Blit(const Bitmap& src, int x, int y);

 private:
  struct Unfilled {};
  Bitmap(int width, int height, Unfilled);
  void Realise() const {
    if (fill_) RealiseNow();
  }
  void RealiseNow() const;

  int width_, height_;
  uint64_t id_;
  uint32_t version_ = 1;
  // Made on first use for a deferred bitmap; the fill is dropped once it ran.
  mutable std::vector<uint8_t> pixels_;
  mutable std::function<void(Bitmap&)> fill_;
};

}  // namespace engine
