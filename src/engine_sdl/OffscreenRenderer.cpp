/*
 * Draws frames into a memory surface through SDL's software renderer and hands the pixels back as
 * a bitmap or a PNG. The constructor builds surface, renderer and drawer in turn, each on top of
 * the one before; when a step fails, drawer_ stays empty and the drawing and reading calls do
 * nothing or report failure.
 */
#include "engine_sdl/OffscreenRenderer.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine_sdl/SdlRenderer.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Covers both failures, since renderer_ also stays null without a surface.
  if (!renderer_) {
    Log::Error("No software renderer of {} x {}: {}", width, height, SDL_GetError());
    return;
  }
  drawer_ = std::make_unique<SdlRenderer>(renderer_, surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
  // Torn down in reverse order: the drawer was given the renderer and surface, and the renderer
  // draws into the surface.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render() {
  RenderFrame frame;
  Graphics::CollectFrame(frame);
  Draw(frame);
}

void OffscreenRenderer::Draw(const RenderFrame& frame) {
  if (drawer_) drawer_->Draw(frame);
}

std::optional<Bitmap> OffscreenRenderer::ReadPixels() const {
  return drawer_ ? drawer_->ReadPixels() : std::nullopt;
}

bool OffscreenRenderer::SavePng(const std::string& path) const { return drawer_ && drawer_->SavePng(path); }

bool OffscreenRenderer::Screenshot(const std::string& path) {
  // A target for this one call, freed on return.
  OffscreenRenderer target(Screen::width(), Screen::height());
  if (!target.ok()) return false;
  target.Render();
  return target.SavePng(path);
}

}  // namespace engine
