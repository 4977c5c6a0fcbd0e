#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"
#include "engine_sdl/QuadBlit.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;


namespace engine {

// Rasterises the engine's frames with an SDL_Renderer (a window's, or the software renderer of
// an offscreen surface). Bitmaps become textures on first use and again when their version
// changes; text images are rendered once per (text, size, alignment) and kept while used.
// Unaligned quads and triangle lists go through SDL_RenderGeometry, upright quads through
// texture copies. Drawing onto a software target surface, a picture stretched to the same size
// frame after frame is kept stretched, its opaque core is copied and the rest blended by our
// own blending (PixelBlend); turned, mirrored and passing sizes are sampled by our own QuadBlit.
class SdlRenderer {
 public:
  // With a target surface (the software renderer's, in ARGB8888), pictures are blended onto its
  // pixels directly: the software renderer's own blending is many times slower.
  explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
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
    // The texture is behind the kept pixels (or not made yet): see SdlTextureOf.
    bool stale = false;
    uint32_t version = 0;
    int width = 0, height = 0;
    uint64_t usedInFrame = 0;
    // With a target surface: the picture's pixels (ARGB8888, rows of width), and the opaque
    // cores of rectangles of it as far as asked (see OpaqueCore); a pre-stretched picture has
    // the core of the whole of it.
    std::vector<uint32_t> pixels;
    std::map<std::tuple<int, int, int, int>, SDL_Rect> cores;
    SDL_Rect core{};
  };
  using TextKey = std::tuple<std::string, int, int, int>;
  // A part of a picture at a drawn size: bitmap id and version, source rectangle, width, height.
  using StretchKey = std::tuple<uint64_t, uint32_t, int, int, int, int, int, int>;

  // An upright quad on whole pixels, the part of its picture it shows, and how it is mirrored.
  struct UprightQuad {
    SDL_FRect dst{};
    SDL_Rect src{};
    int flip = 0;
  };

  CachedTexture* TextureOf(const Bitmap& bitmap);
  // The SDL texture of a picture, for what SDL itself draws. On the software target a bitmap's
  // picture is its kept pixels, which our own blits draw from; its texture is made (or brought
  // up to date) from them only when SDL must draw it, so most pictures never hold a second copy.
  SDL_Texture* SdlTextureOf(CachedTexture* cached);
  // SDL stretches textures smoothly: a window asked for it through the scaling hint.
  static bool SmoothStretching();
  // The quad's corners as an upright quad; none when it is turned.
  static std::optional<UprightQuad> UprightOf(const RenderVertex* v, const CachedTexture* texture);
  // Whether the command covers the whole target surface with opaque pixels (when unclipped).
  bool HidesAllBefore(const RenderFrame& frame, const DrawCommand& c);
  CachedTexture* TextureOf(const TextImage& text);
  // The largest part of rect, found by trimming its rows and columns that hold a pixel that is
  // not opaque from the outside in, whose pixels are all opaque; zero-sized when none.
  static SDL_Rect OpaqueCore(SDL_Rect rect, const std::function<bool(int x, int y)>& opaqueAt);
  static SDL_Rect CoreOf(const Bitmap& bitmap, CachedTexture& cached, const SDL_Rect& rect);
  static uint32_t ArgbOf(const RenderVertex& v);
  static void KeepPixels(SDL_Surface* surface, CachedTexture& cached);
  // The target surface's drawing: a picture drawn at its own size, or at the size it was drawn at
  // in the frame before (kept stretched to it), its opaque core copied and the rim blended.
  // False when the picture must be stretched in passing (the renderer draws it then).
  bool DrawOnTarget(const DrawCommand& c, const CachedTexture& texture, SDL_Rect src, SDL_FRect dst, uint32_t tint);
  void BlitOnTarget(const CachedTexture& picture, SDL_Rect part, int x, int y, uint32_t tint, bool opaque);
  void FillOnTarget(const SDL_FRect& area, uint32_t color);
  // Cuts a target rectangle to the surface and the clip; false when nothing is left.
  bool ClipOnTarget(SDL_Rect& dst) const;
  // The surface cut to the clip.
  SDL_Rect TargetBounds() const;
  // A quad of one colour whose corners map a parallelogram evenly onto its picture, drawn on the
  // target surface by our own sampling (turned, mirrored or stretched in passing); false when it
  // is not such a quad or there is no target surface (the renderer draws it then).
  bool DrawMappedOnTarget(const RenderVertex* v, const CachedTexture* texture);
  const CachedTexture* PreStretched(const Bitmap& bitmap, const SDL_Rect& src, int w, int h);
  void DrawQuad(const RenderFrame& frame, const DrawCommand& command, CachedTexture* texture);
  void DrawTriangles(const RenderFrame& frame, const DrawCommand& command, CachedTexture* texture);
  void DropUnused();

  SDL_Renderer* renderer_;
  uint64_t frame_ = 0;
  std::map<uint64_t, CachedTexture> bitmaps_;
  std::map<TextKey, CachedTexture> texts_;
  std::map<StretchKey, CachedTexture> stretched_;
  SDL_Surface* target_ = nullptr;
  SDL_Rect clip_{};
  bool clipping_ = false;
  QuadBlit quadBlit_;
};

}  // namespace engine
