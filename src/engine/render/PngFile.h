#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// PNG images to and from bitmaps (straight RGBA, rows from the top) through libpng. Any PNG
// libpng reads (grey, palette, 16-bit, interlaced) decodes to RGBA.
class PngFile {
 public:
  // Larger images are refused before any pixel memory is taken.
  static constexpr int kMaxSide = 16384;

  // nullopt for anything that is not a whole, readable PNG, with error saying why.
  static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes, std::string& error);
  // The bytes ReadSize needs: the signature and the start of the header chunk.
  static constexpr size_t kSizeBytes = 24;
  // The width and height from the header alone (the first kSizeBytes are enough); false, with
  // error, for bytes whose header is not a PNG's or gives a size outside 1 to kMaxSide.
  static bool ReadSize(std::span<const uint8_t> bytes, int& width, int& height, std::string& error);
  // kSmall compresses hard; kQuickToRead compresses lightly and unfiltered, for pages the game
  // decodes at every start (about three times faster to read, somewhat larger).
  enum class Packing { kSmall, kQuickToRead };

  // The bitmap as PNG bytes; empty, with error saying why, when libpng refuses it.
  static std::vector<uint8_t> Encode(const Bitmap& bitmap, std::string& error, Packing packing = Packing::kSmall);
};

}  // namespace engine
