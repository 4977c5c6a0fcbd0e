#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Rasterises the engine's frames with an SDL_Renderer (a window's, or the software renderer of
// an offscreen surface). Bitmaps become textures on first use and again when their version
// changes; text images are rendered once per (text, size, alignment) and kept while used.
// Unaligned quads and triangle lists go through SDL_RenderGeometry, upright quads through
// texture copies.
class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(const RenderFrame& frame);
  // What the renderer holds now (before it is presented), as RGBA pixels.
  std::optional<Bitmap> ReadPixels() const;
  // Writes those pixels as a PNG; failures are logged.
  bool SavePng(const std::string& path) const;

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    int width = 0, height = 0;
    uint64_t usedInFrame = 0;
  };
  using TextKey = std::tuple<std::string, int, int>;

  CachedTexture* TextureOf(const Bitmap& bitmap);
  CachedTexture* TextureOf(const TextImage& text);
  void DrawQuad(const RenderFrame& frame, const DrawCommand& command, CachedTexture* texture);
  void DrawTriangles(const RenderFrame& frame, const DrawCommand& command, CachedTexture* texture);
  void DropUnused();

  SDL_Renderer* renderer_;
  uint64_t frame_ = 0;
  std::map<uint64_t, CachedTexture> bitmaps_;
  std::map<TextKey, CachedTexture> texts_;
};

}  // namespace engine
