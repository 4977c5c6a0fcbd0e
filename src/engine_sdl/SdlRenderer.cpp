#include "engine_sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine_sdl/TtfFonts.h"

namespace engine {

namespace {
// Textures not drawn for this many frames are freed.
constexpr uint64_t kKeepFrames = 120;
constexpr float kAligned = 0.01f;  // pixels

SDL_Vertex ToSdl(const RenderVertex& v) {
  return {{v.position.x, v.position.y}, {v.r, v.g, v.b, v.a}, {v.uv.x, v.uv.y}};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : bitmaps_) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

SdlRenderer::CachedTexture* SdlRenderer::TextureOf(const Bitmap& bitmap) {
  CachedTexture& cached = bitmaps_[bitmap.id()];
  if (!cached.texture || cached.version != bitmap.version()) {
    if (!cached.texture) {
      cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width(),
                                         bitmap.height());
      if (!cached.texture) {
        Log::Error("A texture of {} x {} could not be made: {}", bitmap.width(), bitmap.height(), SDL_GetError());
        bitmaps_.erase(bitmap.id());
        return nullptr;
      }
      SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
      cached.width = bitmap.width();
      cached.height = bitmap.height();
    }
    SDL_UpdateTexture(cached.texture, nullptr, bitmap.pixels().data(), bitmap.width() * 4);
    cached.version = bitmap.version();
  }
  cached.usedInFrame = frame_;
  return &cached;
}

SdlRenderer::CachedTexture* SdlRenderer::TextureOf(const TextImage& text) {
  TextKey key{text.text, text.pixelSize, static_cast<int>(text.alignment)};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    CachedTexture cached;
    if (SDL_Surface* surface = TtfFonts::Instance().Render(text.text, text.pixelSize, text.alignment)) {
      cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      cached.width = surface->w;
      cached.height = surface->h;
      SDL_FreeSurface(surface);
      if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(std::move(key), cached).first;  // a failure is kept too, so it is not retried every frame
  }
  it->second.usedInFrame = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void SdlRenderer::Draw(const RenderFrame& frame) {
  ++frame_;
  for (const DrawCommand& c : frame.commands) {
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
          SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
          SDL_RenderSetClipRect(renderer_, &clip);
        } else {
          SDL_RenderSetClipRect(renderer_, nullptr);
        }
        break;
      }
      case DrawCommand::Kind::Quad:
      case DrawCommand::Kind::Triangles: {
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
  SDL_RenderSetClipRect(renderer_, nullptr);
  DropUnused();
}

void SdlRenderer::DrawQuad(const RenderFrame& frame, const DrawCommand& c, CachedTexture* texture) {
  if (c.first + 4 > frame.vertices.size()) return;
  const RenderVertex* v = &frame.vertices[c.first];  // bottom-left, top-left, top-right, bottom-right
  bool upright = std::fabs(v[0].position.x - v[1].position.x) < kAligned &&
                 std::fabs(v[2].position.x - v[3].position.x) < kAligned &&
                 std::fabs(v[1].position.y - v[2].position.y) < kAligned &&
                 std::fabs(v[0].position.y - v[3].position.y) < kAligned;
  if (!upright) {
    SDL_Vertex quad[4] = {ToSdl(v[0]), ToSdl(v[1]), ToSdl(v[2]), ToSdl(v[3])};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, quad, 4, indices, 6);
    return;
  }
  float left = std::min(v[1].position.x, v[2].position.x), right = std::max(v[1].position.x, v[2].position.x);
  float top = std::min(v[1].position.y, v[0].position.y), bottom = std::max(v[1].position.y, v[0].position.y);
  SDL_FRect dst{left, top, right - left, bottom - top};
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, v[0].r, v[0].g, v[0].b, v[0].a);
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  // Mirrored corners or texture coordinates flip the copy.
  bool flipX = (v[1].position.x > v[2].position.x) != (v[1].uv.x > v[2].uv.x);
  bool flipY = (v[1].position.y > v[0].position.y) != (v[1].uv.y > v[0].uv.y);
  float u0 = std::min(v[1].uv.x, v[2].uv.x), u1 = std::max(v[1].uv.x, v[2].uv.x);
  float t0 = std::min(v[1].uv.y, v[0].uv.y), t1 = std::max(v[1].uv.y, v[0].uv.y);
  SDL_Rect src{static_cast<int>(std::lround(u0 * texture->width)), static_cast<int>(std::lround(t0 * texture->height)),
               static_cast<int>(std::lround((u1 - u0) * texture->width)),
               static_cast<int>(std::lround((t1 - t0) * texture->height))};
  SDL_SetTextureColorMod(texture->texture, v[0].r, v[0].g, v[0].b);
  SDL_SetTextureAlphaMod(texture->texture, v[0].a);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture->texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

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
  SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::DropUnused() {
  auto prune = [this](auto& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (frame_ - it->second.usedInFrame > kKeepFrames) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  prune(bitmaps_);
  prune(texts_);
}

std::optional<Bitmap> SdlRenderer::ReadPixels() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Error("The renderer's size is unknown: {}", SDL_GetError());
    return std::nullopt;
  }
  Bitmap out(w, h);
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
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels->Row(0), pixels->width(), pixels->height(), 32,
                                                            pixels->width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("No surface for the screenshot: {}", SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("Screenshot \"{}\" could not be written: {}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
