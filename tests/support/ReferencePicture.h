#pragma once
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace testsupport {

// A PNG read into a bitmap; none when the file is missing or unreadable.
inline std::optional<engine::Bitmap> LoadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  engine::Bitmap image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      image.SetPixel(x, y, engine::Color::FromBytes(p[0], p[1], p[2], p[3]));
    }
  SDL_FreeSurface(rgba);
  return image;
}

inline bool SavePng(const engine::Bitmap& image, const std::filesystem::path& file) {
  engine::Bitmap copy = image;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.Row(0), copy.width(), copy.height(), 32, copy.width() * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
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

}  // namespace testsupport
