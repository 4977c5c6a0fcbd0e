/*
 * Draws a frame's commands in order by two routes: given an ARGB8888 target surface it writes
 * pixels straight into it, and whatever that route does not take, or everything on a window, goes
 * through SDL's renderer. Draw looks up each picture or text in its cache and hands it to DrawQuad
 * or DrawTriangles. DrawQuad tries a straight or pre-stretched copy, then an affine mapping, then
 * SDL. The direct writers flush SDL before touching the surface, which keeps both routes in
 * command order. Cache entries carry the number of the frame that last used them, by which
 * DropUnused frees them when the frame ends.
 */
#include "engine_sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteDrawTally.h"
#include "engine_sdl/PixelBlend.h"
#include "engine_sdl/TtfFonts.h"

namespace engine {

namespace {
// Textures not drawn for this many frames are freed.
constexpr uint64_t kKeepFrames = 120;
// Pre-stretched parts are large: gone as soon as a frame does not draw them at that size.
constexpr uint64_t kKeepStretchedFrames = 1;
// How far two corners may differ in x or y and still count as one straight edge.
constexpr float kAligned = 0.01f;  // pixels

SDL_Vertex ToSdl(const RenderVertex& v) {
  return {{v.position.x, v.position.y}, {v.r, v.g, v.b, v.a}, {v.uv.x, v.uv.y}};
}
}  // namespace

// A target in another pixel format is treated as none, since the direct writers handle ARGB8888
// words only; all drawing then goes through SDL.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target && target->format->format == SDL_PIXELFORMAT_ARGB8888 ? target : nullptr) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Textures belong to the renderer they were made with, so that renderer must outlive this object,
// which does not destroy it.
SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : bitmaps_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : stretched_) SDL_DestroyTexture(t.texture);
}

// Converts the picture when it is new or its version has changed. With a target the pixels stay
// and the SDL texture waits until SdlTextureOf is asked for it; without one the texture is made at
// once. Null means that texture could not be made.
SdlRenderer::CachedTexture* SdlRenderer::TextureOf(const Bitmap& bitmap) {
  CachedTexture& cached = bitmaps_[bitmap.id()];
  // A picture new to the cache has neither pixels nor a texture yet.
  bool made = cached.texture || !cached.pixels.empty();
  if (!made || cached.version != bitmap.version()) {
    // A texture's size is fixed, so a resized picture needs a new one; with the same size the old
    // texture is merely updated.
    if (cached.texture && (cached.width != bitmap.width() || cached.height != bitmap.height())) {
      SDL_DestroyTexture(cached.texture);
      cached.texture = nullptr;
    }
    cached.width = bitmap.width();
    cached.height = bitmap.height();
    // The renderers' own pixel order, so that the software renderer copies without converting.
    cached.pixels.resize(static_cast<size_t>(bitmap.width()) * bitmap.height());
    SDL_ConvertPixels(bitmap.width(), bitmap.height(), SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(), bitmap.width() * 4,
                      SDL_PIXELFORMAT_ARGB8888, cached.pixels.data(), bitmap.width() * 4);
    cached.stale = true;
    cached.version = bitmap.version();
    // The opaque cores were measured on the old pixels.
    cached.cores.clear();
    // A window's renderer draws every picture itself: the texture alone is kept.
    if (!target_) {
      SDL_Texture* texture = SdlTextureOf(&cached);
      // Swapping with an empty vector gives the memory back, which clear() would not.
      std::vector<uint32_t>().swap(cached.pixels);
      if (!texture) {
        // Without an entry the next draw of this picture starts afresh instead of finding a
        // half-made one.
        bitmaps_.erase(bitmap.id());
        return nullptr;
      }
    }
  }
  cached.usedInFrame = frame_;
  return &cached;
}

// Brings the texture up to date with the kept pixels, creating it on first need, so pictures that
// are only drawn directly never cost an upload. Null in gives null out, which SDL_RenderGeometry
// takes as untextured. After a failed creation the entry stays stale and the next call tries
// again.
SDL_Texture* SdlRenderer::SdlTextureOf(CachedTexture* cached) {
  if (!cached) return nullptr;
  if (!cached->stale) return cached->texture;
  if (!cached->texture) {
    cached->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, cached->width,
                                        cached->height);
    if (!cached->texture) {
      Log::Error("A texture of {} x {} could not be made: {}", cached->width, cached->height, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(cached->texture, SDL_BLENDMODE_BLEND);
  }
  SDL_UpdateTexture(cached->texture, nullptr, cached->pixels.data(), cached->width * 4);
  cached->stale = false;
  return cached->texture;
}

// An unset hint counts as nearest, SDL's default.
bool SdlRenderer::SmoothStretching() {
  const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  return quality && std::string_view(quality) != "0" && std::string_view(quality) != "nearest";
}

// Finds a rectangle of fully opaque pixels that can be copied without blending; zero width and
// height mean there is none. A 10 x 10 picture with a transparent rim one pixel wide loses one row
// or column on each side in the first round and none in the second, leaving {1, 1, 8, 8}. The
// result need not be the largest such rectangle.
SDL_Rect SdlRenderer::OpaqueCore(SDL_Rect rect, const std::function<bool(int, int)>& opaqueAt) {
  auto rowOpaque = [&](int y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x)
      if (!opaqueAt(x, y)) return false;
    return true;
  };
  auto columnOpaque = [&](int x) {
    for (int y = rect.y; y < rect.y + rect.h; ++y)
      if (!opaqueAt(x, y)) return false;
    return true;
  };
  // Trim rows and columns with a pixel that is not opaque, from the outside in.
  for (bool trimmed = true; trimmed && rect.w > 0 && rect.h > 0;) {
    trimmed = false;
    if (!rowOpaque(rect.y)) ++rect.y, --rect.h, trimmed = true;
    // The step before may have taken the last row; testing on would then look at a row outside the
    // rectangle.
    if (rect.h > 0 && !rowOpaque(rect.y + rect.h - 1)) --rect.h, trimmed = true;
    if (rect.h > 0 && !columnOpaque(rect.x)) ++rect.x, --rect.w, trimmed = true;
    if (rect.h > 0 && rect.w > 0 && !columnOpaque(rect.x + rect.w - 1)) --rect.w, trimmed = true;
  }
  if (rect.w <= 0 || rect.h <= 0) return {rect.x, rect.y, 0, 0};
  // An opaque rim can hold a hole (a ring, a frame, a letter O): then there is no core to copy.
  for (int y = rect.y + 1; y < rect.y + rect.h - 1; ++y)
    for (int x = rect.x + 1; x < rect.x + rect.w - 1; ++x)
      if (!opaqueAt(x, y)) return {rect.x, rect.y, 0, 0};
  return rect;
}

// Remembers the core for each source rectangle, so the cells of a sliced image each have their own
// and the pixels are scanned once per version. The alpha is the fourth byte of each RGBA pixel.
SDL_Rect SdlRenderer::CoreOf(const Bitmap& bitmap, CachedTexture& cached, const SDL_Rect& rect) {
  auto key = std::make_tuple(rect.x, rect.y, rect.w, rect.h);
  if (auto it = cached.cores.find(key); it != cached.cores.end()) return it->second;
  SDL_Rect core = OpaqueCore(rect, [&](int x, int y) {
    return !bitmap.Contains(x, y) || bitmap.pixels()[(static_cast<size_t>(y) * bitmap.width() + x) * 4 + 3] == 255;
  });
  cached.cores[key] = core;
  return core;
}

// The key holds no colour: the vertices tint the image when it is drawn, so the same text in two
// colours shares one entry. Null means the text has no texture.
SdlRenderer::CachedTexture* SdlRenderer::TextureOf(const TextImage& text) {
  TextKey key{text.text, text.pixelSize, static_cast<int>(text.alignment), text.outline};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    CachedTexture cached;
    if (SDL_Surface* surface = TtfFonts::Instance().Render(text.text, text.pixelSize, text.alignment, text.outline)) {
      cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      cached.width = surface->w;
      cached.height = surface->h;
      // Only drawing straight onto the target reads these pixels.
      if (target_) KeepPixels(surface, cached);
      SDL_FreeSurface(surface);
      if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(std::move(key), cached).first;  // a failure is kept too, so it is not retried every frame
  }
  it->second.usedInFrame = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void SdlRenderer::Draw(const RenderFrame& frame) {
  // Counted up before any drawing, so a stamp made while drawing is above 0, which PreStretched
  // relies on.
  ++frame_;
  SpriteDrawTally::Add(frame.spriteDraws);
  // Onto a target surface, what a later clear or unclipped opaque picture covers whole is not
  // drawn (a window's backdrop over the screen it opened from); its pictures are kept.
  size_t firstSeen = 0;
  if (target_) {
    bool clipped = false;
    for (size_t i = 0; i < frame.commands.size(); ++i) {
      const DrawCommand& c = frame.commands[i];
      if (c.kind == DrawCommand::Kind::Clip) clipped = c.clipToRect;
      // A clear ignores the clip, while a clipped quad may not reach the target's edges. Each hit
      // overwrites the one before, so the last covering command wins: with a clear at 0 and an
      // opaque backdrop at 5, drawing starts at 5.
      if ((c.kind == DrawCommand::Kind::Clear || !clipped) && HidesAllBefore(frame, c)) firstSeen = i;
    }
  }
  for (size_t i = 0; i < frame.commands.size(); ++i) {
    const DrawCommand& c = frame.commands[i];
    // Clips are still carried out, because one set before the covering command can hold for those
    // after it.
    if (i < firstSeen && c.kind != DrawCommand::Kind::Clip) {
      // The stamp keeps a hidden picture from being freed by DropUnused and converted again once
      // it shows.
      if (auto it = c.texture ? bitmaps_.find(c.texture->id()) : bitmaps_.end(); it != bitmaps_.end()) it->second.usedInFrame = frame_;
      continue;
    }
    switch (c.kind) {
      case DrawCommand::Kind::Clear: {
        SDL_SetRenderDrawColor(renderer_, ChannelByte(c.clearColor.r), ChannelByte(c.clearColor.g),
                               ChannelByte(c.clearColor.b), 255);
        SDL_RenderClear(renderer_);  // the whole target, whatever the clip
        break;
      }
      case DrawCommand::Kind::Clip: {
        if (c.clipToRect) {
          // Whole pixels that the rectangle covers at least half of.
          int x0 = static_cast<int>(std::lround(c.clipRect.x)), y0 = static_cast<int>(std::lround(c.clipRect.y));
          int x1 = static_cast<int>(std::lround(c.clipRect.x + c.clipRect.width));
          int y1 = static_cast<int>(std::lround(c.clipRect.y + c.clipRect.height));
          // The size comes from the rounded edges, not from the width itself: x 10.4 and width 5.3
          // give 10 to 16, so 6 pixels, where rounding the width would give 5. Clips that share an
          // edge thus meet exactly.
          clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
          clipping_ = true;
          SDL_RenderSetClipRect(renderer_, &clip_);
        } else {
          clipping_ = false;
          SDL_RenderSetClipRect(renderer_, nullptr);
        }
        break;
      }
      case DrawCommand::Kind::Quad:
      case DrawCommand::Kind::Triangles: {
        // Stays null for a command with neither text nor picture, which is drawn in plain vertex
        // colours.
        CachedTexture* texture = nullptr;
        if (c.text >= 0) {
          if (static_cast<size_t>(c.text) >= frame.texts.size()) break;
          texture = TextureOf(frame.texts[static_cast<size_t>(c.text)]);
          if (!texture) break;  // text that has no image draws nothing
        } else if (c.texture) {
          texture = TextureOf(*c.texture);
          if (!texture) break;
        }
        if (c.kind == DrawCommand::Kind::Quad) {
          DrawQuad(frame, c, texture);
        } else {
          DrawTriangles(frame, c, texture);
        }
        break;
      }
    }
  }
  // A clip does not outlast its frame; the search for the covering command also starts out
  // unclipped.
  clipping_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  DropUnused();
}

std::optional<SdlRenderer::UprightQuad> SdlRenderer::UprightOf(const RenderVertex* v, const CachedTexture* texture) {
  // bottom-left, top-left, top-right, bottom-right
  bool upright = std::fabs(v[0].position.x - v[1].position.x) < kAligned &&
                 std::fabs(v[2].position.x - v[3].position.x) < kAligned &&
                 std::fabs(v[1].position.y - v[2].position.y) < kAligned &&
                 std::fabs(v[0].position.y - v[3].position.y) < kAligned;
  if (!upright) return std::nullopt;
  float left = std::min(v[1].position.x, v[2].position.x), right = std::max(v[1].position.x, v[2].position.x);
  float top = std::min(v[1].position.y, v[0].position.y), bottom = std::max(v[1].position.y, v[0].position.y);
  // Snapped to whole pixels at both edges, so pictures that meet at a fractional edge (the cells
  // of a sliced image being scaled) meet without a gap or an overlap in every drawing path.
  left = std::round(left), right = std::round(right), top = std::round(top), bottom = std::round(bottom);
  UprightQuad quad;
  quad.dst = {left, top, right - left, bottom - top};
  if (!texture) return quad;
  // Mirrored corners or texture coordinates flip the copy.
  bool flipX = (v[1].position.x > v[2].position.x) != (v[1].uv.x > v[2].uv.x);
  // Only a disagreement flips: corners and coordinates that are both reversed cancel out and copy
  // straight.
  bool flipY = (v[1].position.y > v[0].position.y) != (v[1].uv.y > v[0].uv.y);
  float u0 = std::min(v[1].uv.x, v[2].uv.x), u1 = std::max(v[1].uv.x, v[2].uv.x);
  float t0 = std::min(v[1].uv.y, v[0].uv.y), t1 = std::max(v[1].uv.y, v[0].uv.y);
  // On a texture 64 pixels wide, u from 0.25 to 0.75 gives x 16 and width 32.
  quad.src = {static_cast<int>(std::lround(u0 * texture->width)), static_cast<int>(std::lround(t0 * texture->height)),
              static_cast<int>(std::lround((u1 - u0) * texture->width)),
              static_cast<int>(std::lround((t1 - t0) * texture->height))};
  quad.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  return quad;
}

// Works from the cheapest way to the most general, and each direct way returns false to pass the
// quad on. An upright quad on the later routes takes the first vertex's colour for its whole area;
// only SDL_RenderGeometry blends between differing corner colours.
void SdlRenderer::DrawQuad(const RenderFrame& frame, const DrawCommand& c, CachedTexture* texture) {
  if (c.first + 4 > frame.vertices.size()) return;
  const RenderVertex* v = &frame.vertices[c.first];
  std::optional<UprightQuad> quad = UprightOf(v, texture);
  if (!quad) {
    if (DrawMappedOnTarget(v, texture)) return;
    SDL_Vertex corners[4] = {ToSdl(v[0]), ToSdl(v[1]), ToSdl(v[2]), ToSdl(v[3])};
    // Two triangles sharing the diagonal from bottom-left to top-right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, SdlTextureOf(texture), corners, 4, indices, 6);
    return;
  }
  if (!texture) {
    if (target_) {
      FillOnTarget(quad->dst, ArgbOf(v[0]));
      return;
    }
    SDL_SetRenderDrawColor(renderer_, v[0].r, v[0].g, v[0].b, v[0].a);
    SDL_RenderFillRectF(renderer_, &quad->dst);
    return;
  }
  if (quad->flip == 0 && target_ && DrawOnTarget(c, *texture, quad->src, quad->dst, ArgbOf(v[0]))) return;
  // Stretched in passing or mirrored: mapped onto the same whole pixels, unless the texture
  // asks for SDL's smoothed stretching (where a window set the scaling hint).
  if (target_ && !SmoothStretching()) {
    // Rounded as in UprightOf, so this route covers the same pixels as a plain copy and
    // neighbouring cells still meet.
    RenderVertex snapped[4] = {v[0], v[1], v[2], v[3]};
    for (RenderVertex& corner : snapped) corner.position = {std::round(corner.position.x), std::round(corner.position.y)};
    if (DrawMappedOnTarget(snapped, texture)) return;
  }
  SDL_Texture* sdl = SdlTextureOf(texture);
  if (!sdl) return;
  // The tint stays set on the texture, so it has to be set again before every copy.
  SDL_SetTextureColorMod(sdl, v[0].r, v[0].g, v[0].b);
  SDL_SetTextureAlphaMod(sdl, v[0].a);
  SDL_RenderCopyExF(renderer_, sdl, &quad->src, &quad->dst, 0, nullptr, static_cast<SDL_RendererFlip>(quad->flip));
}

// Tells whether the command paints every target pixel opaquely. It reads target_, so it may be
// called only when there is one. A wrong true would leave stale pixels on screen while a wrong
// false costs only time, so every doubtful case answers false.
bool SdlRenderer::HidesAllBefore(const RenderFrame& frame, const DrawCommand& c) {
  if (c.kind == DrawCommand::Kind::Clear) return true;
  if (c.kind != DrawCommand::Kind::Quad || c.text >= 0 || c.first + 4 > frame.vertices.size()) return false;
  const RenderVertex* v = &frame.vertices[c.first];
  if (v[0].a != 255) return false;
  // Where it lands does not depend on the picture: almost no quad fills the screen, so that is
  // tested before the picture is looked up.
  std::optional<UprightQuad> box = UprightOf(v, nullptr);
  if (!box) return false;
  int x = static_cast<int>(box->dst.x), y = static_cast<int>(box->dst.y);
  int w = static_cast<int>(box->dst.w), h = static_cast<int>(box->dst.h);
  // On an 800 x 600 target {0, 0, 800, 600} covers, while {1, 0, 800, 600} leaves the first column
  // open.
  auto covers = [&](const SDL_Rect& r) { return r.x <= 0 && r.y <= 0 && r.x + r.w >= target_->w && r.y + r.h >= target_->h; };
  if (!covers({x, y, w, h})) return false;
  if (!c.texture) return true;  // an opaque fill
  // Only pictures already made are looked at: a frame that makes one draws everything.
  auto it = bitmaps_.find(c.texture->id());
  if (it == bitmaps_.end() || it->second.version != c.texture->version() || it->second.pixels.empty()) return false;
  CachedTexture* cached = &it->second;
  std::optional<UprightQuad> quad = UprightOf(v, cached);
  // The quad needs no check for being empty: the same corners passed as upright above, and the
  // texture plays no part in that test.
  if (quad->flip != 0) return false;
  // The opaque core of what DrawOnTarget copies, placed on the target.
  SDL_Rect core{}, from = quad->src;
  // At its own size the picture's core is used, otherwise that of a stretched copy. The copy is
  // looked up with find, so asking neither creates an entry nor counts as a use. With neither, the
  // core stays empty and the answer is false.
  if (w == from.w && h == from.h) {
    core = CoreOf(*c.texture, *cached, from);
  } else if (auto it = stretched_.find({c.texture->id(), c.texture->version(), from.x, from.y, from.w, from.h, w, h});
             it != stretched_.end() && !it->second.pixels.empty()) {
    core = it->second.core;
    from = {0, 0, w, h};
  }
  // The core is moved from the picture onto the target. A picture of 820 x 620 drawn at -10, -10
  // with a core of {10, 10, 800, 600} puts that core at 0, 0, which covers an 800 x 600 target.
  return core.w > 0 && covers({x + core.x - from.x, y + core.y - from.y, core.w, core.h});
}

// Alpha 255, red 16, green 32 and blue 48 give 0xFF102030.
uint32_t SdlRenderer::ArgbOf(const RenderVertex& v) {
  return static_cast<uint32_t>(v.a) << 24 | static_cast<uint32_t>(v.r) << 16 | static_cast<uint32_t>(v.g) << 8 | v.b;
}

// Copies row by row, since a surface's rows may be padded beyond width * 4 bytes while the kept
// pixels are packed. If the conversion fails the pixels stay empty, which the direct routes take
// as a sign to leave the picture to SDL.
void SdlRenderer::KeepPixels(SDL_Surface* surface, CachedTexture& cached) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  cached.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(&cached.pixels[static_cast<size_t>(y) * argb->w], static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  SDL_FreeSurface(argb);
}

// Copies a picture or text pixel for pixel, either at its own size or from a stretched copy. False
// means nothing was drawn and the caller must use another way.
bool SdlRenderer::DrawOnTarget(const DrawCommand& c, const CachedTexture& texture, SDL_Rect src, SDL_FRect dst,
                               uint32_t tint) {
  const CachedTexture* picture = &texture;
  int x = static_cast<int>(std::lround(dst.x)), y = static_cast<int>(std::lround(dst.y));
  int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  // Text measured at the size it is drawn may come out a pixel off its image: drawn as it is.
  int slack = c.text >= 0 ? 1 : 0;
  SDL_Rect core{};
  // A text image 101 pixels wide in a box of 100 is drawn with all its 101 columns, not squeezed.
  // Pictures must match exactly.
  if (std::abs(w - src.w) <= slack && std::abs(h - src.h) <= slack) {
    // The cast is there to store the measured core in the cache entry; its pixels are left alone.
    if (c.text < 0) core = CoreOf(*c.texture, *const_cast<CachedTexture*>(&texture), src);
  } else if (const CachedTexture* stretched = c.text < 0 ? PreStretched(*c.texture, src, w, h) : nullptr) {
    picture = stretched;
    // The copy holds just the wanted part, so the source now starts at its own corner.
    src = {0, 0, w, h};
    core = stretched->core;
  } else {
    return false;  // stretched in passing: the renderer's own scaling
  }
  if (picture->pixels.empty()) return false;
  auto part = [&](SDL_Rect r, bool opaque) { BlitOnTarget(*picture, r, x + r.x - src.x, y + r.y - src.y, tint, opaque); };
  // With a tint that is not fully opaque even the core lets the background through, so everything
  // is blended.
  if (core.w <= 0 || tint >> 24 != 255) {
    part(src, false);
    return true;
  }
  // The opaque core is copied, only the rim around it blended.
  part(core, true);
  // The four strips and the core touch each pixel once, as blending one twice would show. For a 10
  // x 10 source with core {1, 1, 8, 8} they hold 10 + 10 + 8 + 8 pixels, and the core the other
  // 64. Strips without area are dropped by BlitOnTarget.
  part({src.x, src.y, src.w, core.y - src.y}, false);                               // above
  part({src.x, core.y + core.h, src.w, src.y + src.h - core.y - core.h}, false);    // below
  part({src.x, core.y, core.x - src.x, core.h}, false);                             // left
  part({core.x + core.w, core.y, src.x + src.w - core.x - core.w, core.h}, false);  // right
  return true;
}

// The pixels that may be written now. SDL's own clip does not act on direct writes, so every
// direct route has to keep to these bounds.
SDL_Rect SdlRenderer::TargetBounds() const {
  SDL_Rect bounds{0, 0, target_->w, target_->h};
  if (clipping_ && !SDL_IntersectRect(&bounds, &clip_, &bounds)) return {0, 0, 0, 0};
  return bounds;
}

// Narrows dst to the drawable part, or returns false and leaves it unchanged when nothing is left.
bool SdlRenderer::ClipOnTarget(SDL_Rect& dst) const {
  SDL_Rect bounds = TargetBounds(), clipped;
  if (!SDL_IntersectRect(&dst, &bounds, &clipped)) return false;
  dst = clipped;
  return true;
}

// Draws a turned, mirrored or stretched picture through quadBlit_. True means the quad is dealt
// with, even if the clip hid all of it; false leaves it to SDL.
bool SdlRenderer::DrawMappedOnTarget(const RenderVertex* v, const CachedTexture* texture) {
  if (!target_ || !texture || texture->pixels.empty()) return false;
  auto sameColour = [&](const RenderVertex& o) { return o.r == v[0].r && o.g == v[0].g && o.b == v[0].b && o.a == v[0].a; };
  // The whole quad gets one tint, so corners of differing colours cannot be drawn here.
  if (!sameColour(v[1]) || !sameColour(v[2]) || !sameColour(v[3])) return false;
  // Only a parallelogram mapped evenly onto the picture is one affine map; others are SDL's.
  auto off = [&](auto part, float tolerance) {
    // In a parallelogram opposite corners have equal sums. With x of 0, 0, 20 and 20 the
    // difference is 0; moving the third corner to 22 makes it 2, far over the tolerance.
    Vec2 a = part(v[0]), b = part(v[1]), c = part(v[2]), d = part(v[3]);
    return std::fabs(a.x + c.x - b.x - d.x) > tolerance || std::fabs(a.y + c.y - b.y - d.y) > tolerance;
  };
  if (off([](const RenderVertex& o) { return o.position; }, 0.05f) || off([](const RenderVertex& o) { return o.uv; }, 1e-4f))
    return false;
  SDL_Rect bounds = TargetBounds();
  if (bounds.w <= 0 || bounds.h <= 0) return true;
  SDL_RenderFlush(renderer_);  // what SDL still holds is drawn first
  // SDL gives the pitch in bytes, the target wants it in pixels of 4 bytes.
  QuadBlit::Target onto{static_cast<uint32_t*>(target_->pixels), target_->pitch / 4, bounds.x, bounds.y, bounds.x + bounds.w,
                        bounds.y + bounds.h};
  auto corner = [](const RenderVertex& o) { return QuadBlit::Corner{o.position.x, o.position.y, o.uv.x, o.uv.y}; };
  // bottom-left, top-left, top-right, bottom-right: spanned from the top-left corner
  quadBlit_.Draw(onto, {texture->pixels.data(), texture->width, texture->height}, corner(v[1]), corner(v[2]), corner(v[0]),
                 ArgbOf(v[0]));
  return true;
}

void SdlRenderer::BlitOnTarget(const CachedTexture& picture, SDL_Rect part, int x, int y, uint32_t tint, bool opaque) {
  SDL_Rect to{x, y, part.w, part.h};
  if (part.w <= 0 || part.h <= 0 || !ClipOnTarget(to)) return;
  // What the clip cuts off at the left and top is skipped in the source too: drawn at x -3, the
  // copy starts 3 pixels further into the part.
  part.x += to.x - x;
  part.y += to.y - y;
  SDL_RenderFlush(renderer_);  // what SDL still holds is drawn first
  auto* rows = static_cast<uint8_t*>(target_->pixels);
  for (int row = 0; row < to.h; ++row) {
    // Rows are stepped in bytes by the surface's pitch, the picture's by its width, as its pixels
    // are packed.
    auto* out = reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(to.y + row) * target_->pitch) + to.x;
    const uint32_t* in = &picture.pixels[static_cast<size_t>(part.y + row) * picture.width + part.x];
    if (opaque) {
      PixelBlend::CopyRow(out, in, to.w, tint);
    } else {
      PixelBlend::BlendRow(out, in, to.w, tint);
    }
  }
}

// Rounds both edges and takes the size from them, so fills that share an edge meet. An invisible
// or fully clipped fill returns before the flush.
void SdlRenderer::FillOnTarget(const SDL_FRect& area, uint32_t color) {
  int x0 = static_cast<int>(std::lround(area.x)), y0 = static_cast<int>(std::lround(area.y));
  SDL_Rect to{x0, y0, static_cast<int>(std::lround(area.x + area.w)) - x0, static_cast<int>(std::lround(area.y + area.h)) - y0};
  if (to.w <= 0 || to.h <= 0 || color >> 24 == 0 || !ClipOnTarget(to)) return;
  SDL_RenderFlush(renderer_);
  auto* rows = static_cast<uint8_t*>(target_->pixels);
  for (int row = 0; row < to.h; ++row)
    PixelBlend::FillRow(reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(to.y + row) * target_->pitch) + to.x, to.w, color);
}

// Makes a stretched copy once the same part is wanted at the same size again, in the same frame or
// the next. First drawn in frame 7 it returns null; in frame 8 the copy is made; after a pause
// until frame 9 it counts as new.
const SdlRenderer::CachedTexture* SdlRenderer::PreStretched(const Bitmap& bitmap, const SDL_Rect& src, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  // The entry is created even when null is returned, as its stamp is how the next call knows the
  // size was seen. The version in the key keeps a changed picture from finding its old copy.
  CachedTexture& entry = stretched_[{bitmap.id(), bitmap.version(), src.x, src.y, src.w, src.h, w, h}];
  bool seenBefore = entry.usedInFrame + 1 >= frame_ && entry.usedInFrame > 0;
  entry.usedInFrame = frame_;
  if (!entry.pixels.empty()) return &entry;
  // Stretched once (a size in passing, as in a scaling animation): drawn stretched, not kept.
  if (!seenBefore) return nullptr;
  // The surface borrows the bitmap's memory and is only read from, which is why the cast does no
  // harm; freeing it leaves the bitmap's pixels in place.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels().data()), bitmap.width(),
                                                         bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (from && to) {
    // Copies colour and alpha as they are; blending onto the empty surface would alter
    // half-transparent pixels.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect part = src, whole{0, 0, w, h};
    if (SDL_BlitScaled(from, &part, to, &whole) == 0) {
      entry.width = w;
      entry.height = h;
      KeepPixels(to, entry);
      entry.core = OpaqueCore(whole, [&entry, w](int x, int y) { return entry.pixels[static_cast<size_t>(y) * w + x] >> 24 == 255; });
    }
  }
  if (from) SDL_FreeSurface(from);
  if (to) SDL_FreeSurface(to);
  return entry.pixels.empty() ? nullptr : &entry;
}

// An index outside the vertex list drops the whole command. Indices 40, 41 and 42 send three
// vertices, renumbered 0, 1 and 2, so a small command does not hand over the frame's whole list.
void SdlRenderer::DrawTriangles(const RenderFrame& frame, const DrawCommand& c, CachedTexture* texture) {
  if (c.count < 3 || c.first + c.count > frame.indices.size()) return;
  // Pass only the vertices this command uses, renumbered from 0.
  auto begin = frame.indices.begin() + c.first, end = begin + c.count;
  int lo = *std::min_element(begin, end), hi = *std::max_element(begin, end);
  if (lo < 0 || static_cast<size_t>(hi) >= frame.vertices.size()) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(static_cast<size_t>(hi - lo + 1));
  for (int i = lo; i <= hi; ++i) vertices.push_back(ToSdl(frame.vertices[static_cast<size_t>(i)]));
  std::vector<int> indices;
  indices.reserve(c.count);
  for (auto it = begin; it != end; ++it) indices.push_back(*it - lo);
  SDL_RenderGeometry(renderer_, SdlTextureOf(texture), vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// Runs after the frame's stamps are set. A picture last drawn in frame 10 goes at the end of frame
// 131, when the gap of 121 first exceeds 120; a stretched copy goes at the end of frame 12.
void SdlRenderer::DropUnused() {
  auto prune = [this](auto& cache, uint64_t keep = kKeepFrames) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (frame_ - it->second.usedInFrame > keep) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  prune(bitmaps_);
  prune(texts_);
  prune(stretched_, kKeepStretchedFrames);
}

std::optional<Bitmap> SdlRenderer::ReadPixels() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Error("The renderer's size is unknown: {}", SDL_GetError());
    return std::nullopt;
  }
  Bitmap out(w, h);
  // SDL writes all rows from Row(0) on at w * 4 bytes each, so the bitmap's rows have to lie back
  // to back.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Row(0), w * 4) != 0) {
    Log::Error("The frame could not be read back: {}", SDL_GetError());
    return std::nullopt;
  }
  out.MarkChanged();
  return out;
}

bool SdlRenderer::SavePng(const std::string& path) const {
  std::optional<Bitmap> pixels = ReadPixels();
  if (!pixels) return false;
  std::string error;
  const std::vector<uint8_t> png = PngFile::Encode(*pixels, error, PngFile::Packing::kQuickToRead);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!png.empty() && out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The flush pushes buffered bytes out, so a write that fails late is still reported; a file that
  // did not open fails here too.
  if (png.empty() || !out.flush()) {
    Log::Error("Screenshot \"{}\" could not be written: {}", path, png.empty() ? error : "the file cannot be written");
    return false;
  }
  return true;
}

}  // namespace engine
