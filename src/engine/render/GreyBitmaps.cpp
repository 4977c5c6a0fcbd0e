/*
 * Keeps one grey copy for each source bitmap id in a process-wide map, and remakes it when the
 * source's version differs from the one copied. The map owns the copies, so a pointer from Of
 * dangles once its copy is remade or Clear is called.
 */
#include "engine/render/GreyBitmaps.h"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {
struct GreyCopy {
  uint32_t version = 0;
  std::unique_ptr<Bitmap> bitmap;
};
std::unordered_map<uint64_t, GreyCopy>& Copies() {
  static std::unordered_map<uint64_t, GreyCopy> copies;
  return copies;
}
}  // namespace

const Bitmap* GreyBitmaps::Of(const Bitmap& source) {
  // A first request creates an entry with a null bitmap, which forces the copy below.
  GreyCopy& copy = Copies()[source.id()];
  if (!copy.bitmap || copy.version != source.version()) {
    copy.bitmap = std::make_unique<Bitmap>(source.width(), source.height());
    const std::vector<uint8_t>& in = source.pixels();
    for (int y = 0; y < source.height(); ++y) {
      uint8_t* out = copy.bitmap->Row(y);
      const uint8_t* row = in.data() + static_cast<size_t>(y) * static_cast<size_t>(source.width()) * 4;
      for (int x = 0; x < source.width() * 4; x += 4) {
        // Rec. 601 luma in integers.
        auto luma = static_cast<uint8_t>((299 * row[x] + 587 * row[x + 1] + 114 * row[x + 2] + 500) / 1000);
        // The weights add up to 1000, so white stays 255; pure red gives (76245 + 500) / 1000 =
        // 76.
        out[x] = out[x + 1] = out[x + 2] = luma;
        out[x + 3] = row[x + 3];
      }
    }
    copy.bitmap->MarkChanged();
    copy.version = source.version();
  }
  return copy.bitmap.get();
}

void GreyBitmaps::Clear() { Copies().clear(); }

}  // namespace engine
