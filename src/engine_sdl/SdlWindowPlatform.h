#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SdlRenderer;

// The desktop window: a resizable portrait window (the 720 x 1280 design size, shrunk to fit
// the display), a vsynced renderer, the loop paced to the target frame rate (vsync alone does
// not pace every renderer). Before a frame it turns window events into the engine's input: the
// left mouse button is finger 0 (one move per frame, the latest position), keys go to the key
// feed (the phone's back key counts as Escape), typed text and the mouse wheel to their feeds,
// resizes update the Screen, focus changes reach the components, and minimising and restoring
// the window pause and resume the application; text input runs while a text field wants it.
// While it is open, web pages open in the system's browser.
// After the frame it draws the scene and presents it.
class SdlWindowPlatform final : public Platform {
 public:
  struct Options {
    std::string title = "Quorbel";
    int width = 0, height = 0;  // 0: the design size fitted to the display
    int targetFrameRate = 60;
    bool vsync = true;
  };

  explicit SdlWindowPlatform(Options options);
  SdlWindowPlatform() : SdlWindowPlatform(Options{}) {}
  ~SdlWindowPlatform() override;
  SdlWindowPlatform(const SdlWindowPlatform&) = delete;
  SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

  // False when no window could be opened (the reason is in error()).
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  bool BeginFrame() override;
  void EndFrame() override;

  // Draws the scene as it stands and reads the pixels back (not presented).
  std::optional<Bitmap> RenderAndRead();
  bool SaveScreenshot(const std::string& path);
  // A screen point (drawable pixels, y up) as a window point (y down), where the window's mouse
  // events say the pointer is.
  Vec2 ToWindowPoint(Vec2 screen) const;

 private:
  void Draw();
  void UpdateScreenSize();
  Vec2 ToScreen(int windowX, int windowY) const;
  // Starts or stops the platform's text input as the text fields want it.
  void UpdateTextInput();
  void Pace();

  Options options_;
  std::string error_;
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
  RenderFrame frame_;  // kept, so that each frame reuses the last one's storage
  bool mouseDown_ = false;
  bool minimised_ = false;
  bool textInput_ = false;
  std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace engine
