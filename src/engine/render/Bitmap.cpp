/*
 * Pixel storage that can be filled late: a bitmap is either cleared when built or left empty with
 * a fill callback. Reads and writes first go through Realise, which runs a pending callback before
 * the bytes are touched. SetPixel and BlendPixel leave the version alone, so their caller must
 * call MarkChanged afterwards, while Blit does it itself.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

Bitmap::Bitmap(int width, int height, Unfilled) : width_(std::max(0, width)), height_(std::max(0, height)) {
  static std::atomic<uint64_t> nextId{1};
  id_ = nextId++;
}

Bitmap::Bitmap(int width, int height) : Bitmap(width, height, Unfilled{}) {
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

Bitmap Bitmap::Deferred(int width, int height, std::function<void(Bitmap&)> fill) {
  Bitmap bitmap(width, height, Unfilled{});
  bitmap.fill_ = std::move(fill);
  if (!bitmap.fill_) bitmap.pixels_.assign(static_cast<size_t>(bitmap.width_) * static_cast<size_t>(bitmap.height_) * 4, 0);
  return bitmap;
}

void Bitmap::RealiseNow() const {
  // Taken out first: the fill writes through Row, which must find the pixels there.
  auto fill = std::move(fill_);
  // A moved-from std::function may still hold something, so it is emptied explicitly. Realise then
  // returns at once when the fill calls Row, instead of recursing into here.
  fill_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  fill(const_cast<Bitmap&>(*this));
}

Color Bitmap::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return Color::Clear();
  Realise();
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
  if (!Contains(x, y)) return;
  uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
  p[0] = ChannelByte(color.r);
  p[1] = ChannelByte(color.g);
  p[2] = ChannelByte(color.b);
  p[3] = ChannelByte(color.a);
}

void Bitmap::BlendPixel(int x, int y, Color color) {
  if (!Contains(x, y) || color.a <= 0) return;
  Color under = GetPixel(x, y);
  float a = color.a + under.a * (1 - color.a);
  if (a <= 0) return;
  // Channels are weighted by alpha and divided by the resulting alpha, because the storage is not
  // premultiplied. Red 1 at alpha 0.5 over red 0 at alpha 0.5 gives a = 0.75 and red 0.5 / 0.75 =
  // 0.67.
  auto mix = [&](float top, float bottom) { return (top * color.a + bottom * under.a * (1 - color.a)) / a; };
  SetPixel(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), a});
}

void Bitmap::Blit(const Bitmap& src, int x, int y) {
  // Clips the columns: a source 10 wide at x = -3 on a bitmap 5 wide gives x0 = 0 and x1 = 5, read
  // from source column 3.
  int x0 = std::max(0, x), x1 = std::min(width_, x + src.width_);
  if (x1 <= x0) return;
  // The source bytes are read directly below, so a deferred source must be filled before its data
  // pointer is taken.
  src.Realise();
  for (int row = std::max(0, y); row < std::min(height_, y + src.height_); ++row) {
    const uint8_t* from = src.pixels_.data() +
                          (static_cast<size_t>(row - y) * static_cast<size_t>(src.width_) + static_cast<size_t>(x0 - x)) * 4;
    std::memcpy(Row(row) + static_cast<size_t>(x0) * 4, from, static_cast<size_t>(x1 - x0) * 4);
  }
  MarkChanged();
}

}  // namespace engine
