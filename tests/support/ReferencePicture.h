#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PngFile.h"

namespace testsupport {

// A PNG read into a bitmap; none when the file is missing or unreadable.
inline std::optional<engine::Bitmap> LoadPng(const std::filesystem::path& file) {
  auto bytes = engine::Resources::ReadFile(file);
  std::string error;
  return bytes ? engine::PngFile::Decode(*bytes, error) : std::nullopt;
}

inline bool SavePng(const engine::Bitmap& image, const std::filesystem::path& file) {
  std::string error;
  std::vector<uint8_t> bytes = engine::PngFile::Encode(image, error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return !bytes.empty() && static_cast<bool>(out);
}

// The largest channel difference of two colours, in bytes.
inline int ByteDistance(engine::Color a, engine::Color b) {
  return static_cast<int>(std::lround(std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) * 255));
}

// Pixels of two same-sized pictures (or of a's rectangle at (ax, ay) and b's at (bx, by), both
// w x h) whose colours differ by more than `tolerance` bytes.
inline int DifferingPixels(const engine::Bitmap& a, int ax, int ay, const engine::Bitmap& b, int bx, int by, int w, int h,
                           int tolerance) {
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) differing += ByteDistance(a.GetPixel(ax + x, ay + y), b.GetPixel(bx + x, by + y)) > tolerance;
  return differing;
}
inline int DifferingPixels(const engine::Bitmap& a, const engine::Bitmap& b, int tolerance) {
  if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height();
  return DifferingPixels(a, 0, 0, b, 0, 0, a.width(), a.height(), tolerance);
}

// The pixels of the rectangle from (x0, y0) up to (x1, y1), not included, whose colour passes
// match(colour).
template <class Match>
int MatchingPixels(const engine::Bitmap& picture, int x0, int y0, int x1, int y1, Match match) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += match(picture.GetPixel(x, y)) ? 1 : 0;
  return n;
}

}  // namespace testsupport
