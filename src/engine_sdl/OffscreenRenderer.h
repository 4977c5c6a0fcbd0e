#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlRenderer;

// Headless drawing: SDL's software renderer into a memory surface of the screen's size, with
// no window and no video driver. Made only when a frame is wanted (a screenshot, a test), so
// headless runs that want none pay nothing.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // Collects the loaded scenes' frame now and draws it.
  void Render();
  void Draw(const RenderFrame& frame);
  std::optional<Bitmap> ReadPixels() const;
  bool SavePng(const std::string& path) const;

  // Renders the scene as it stands into a PNG of the screen's size.
  static bool Screenshot(const std::string& path);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace engine
