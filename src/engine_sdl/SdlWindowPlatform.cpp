/*
 * Opens a resizable SDL window with a renderer and runs each frame in two halves. BeginFrame
 * drains SDL's event queue into the engine's Input, Screen and Engine, and EndFrame collects the
 * scene, draws it, presents it and waits for the next deadline. The constructor leaves early on
 * failure with a reason in error_, and a null renderer_ then makes the frame and screenshot calls
 * return without drawing. Window coordinates are converted to drawable pixels on the way in, so
 * the engine sees one y-up space whatever the display density.
 */
#include "engine_sdl/SdlWindowPlatform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Browser.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine_sdl/SdlRenderer.h"

namespace engine {

namespace {
constexpr float kPixelsPerNotch = 48;

// Letters, digits and function keys are mapped by their distance from the first of their run, so
// KeyCode must keep A to Z, Alpha0 to Alpha9 and F1 to F12 consecutive: SDLK_c is 2 past SDLK_a
// and becomes KeyCode::A + 2. A key outside the table gives None, which BeginFrame drops.
KeyCode KeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}
// Without a display SDL falls back to a driver that draws nowhere; a window there is only
// wanted when that driver was asked for by name (the tests' dummy driver).
bool HasDisplay() {
  std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // A substring search, because SDL_VIDEODRIVER may hold a comma-separated list: "x11,dummy" still
  // counts as asking for "dummy".
  return asked != nullptr && std::string_view(asked).find(driver) != std::string_view::npos;
}
}  // namespace

SdlWindowPlatform::SdlWindowPlatform(Options options) : options_(std::move(options)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("no display found (") + SDL_GetError() + ")";
    return;
  }
  // Set as soon as the subsystem is up, so that the destructor quits it even when a later step
  // here fails.
  videoStarted_ = true;
  if (!HasDisplay()) {
    error_ = std::string("no display found (SDL fell back to its \"") + SDL_GetCurrentVideoDriver() + "\" video driver)";
    return;
  }
  int w = options_.width, h = options_.height;
  // One missing dimension discards both. On a display with 1080 usable rows the height becomes
  // min(1280, 972) = 972 and the width 972 * 720 / 1280 = 546, rounded down; if the bounds cannot
  // be read, the design height stands.
  if (w <= 0 || h <= 0) {
    h = Screen::kDesignHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) h = std::min(h, usable.h * 9 / 10);
    w = h * Screen::kDesignWidth / Screen::kDesignHeight;
  }
  // SDL reads this hint when a texture is created, so it has to be set before the drawer makes its
  // first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  // The fallback asks for no vsync, so with it the frame rate rests on Pace alone.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  drawer_ = std::make_unique<SdlRenderer>(renderer_);
  Browser::InstallOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  // Typed text only while a text field wants it (SDL starts it on desktops by default).
  SDL_StopTextInput();
  // Gives Screen the real drawable size before the first frame; later changes arrive through the
  // size event in BeginFrame.
  UpdateScreenSize();
  nextFrame_ = std::chrono::steady_clock::now();
}

SdlWindowPlatform::~SdlWindowPlatform() {
  // The opener is installed only after a renderer exists, so it is removed under the same
  // condition. The drawer then goes before the renderer it was built on, and the renderer before
  // its window.
  if (renderer_) Browser::InstallOpener(nullptr);
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowPlatform::UpdateScreenSize() {
  int w = 0, h = 0;
  // A failed query or an empty size leaves Screen at its last good size.
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) Screen::SetSize(w, h);
}

// For a 360 x 640 window with 720 x 1280 drawable pixels both scales are 2, so window point (10,
// 100) becomes (20, 1280 - 200) = (20, 1080). ToWindowPoint is the inverse.
Vec2 SdlWindowPlatform::ToScreen(int windowX, int windowY) const {
  // Window points to drawable pixels (they differ on high-density displays), y up.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(Screen::width()) / std::max(1, ww), sy = static_cast<float>(Screen::height()) / std::max(1, wh);
  return {windowX * sx, Screen::height() - windowY * sy};
}

Vec2 SdlWindowPlatform::ToWindowPoint(Vec2 screen) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(ww) / std::max(1, Screen::width()), sy = static_cast<float>(wh) / std::max(1, Screen::height());
  return {screen.x * sx, (Screen::height() - screen.y) * sy};
}

bool SdlWindowPlatform::BeginFrame() {
  if (!ok()) return false;
  std::optional<Vec2> move;  // the latest mouse position while held; one move per frame
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          if (Engine* engine = Engine::Instance()) engine->SendApplicationFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        // A minimised window is the desktop's app in the background.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised_)) {
          minimised_ = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
          if (Engine* engine = Engine::Instance()) engine->SendApplicationPause(minimised_);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
          mouseDown_ = true;
          move.reset();
          Input::PushTouch(0, TouchPhase::Began, ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_) move = ToScreen(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          // The held-back position goes out before the release, keeping the order Began, Moved,
          // Ended. A press, three motions and a release within one frame give one Moved, with the
          // third position.
          if (move) Input::PushTouch(0, TouchPhase::Moved, *move);
          move.reset();
          Input::PushTouch(0, TouchPhase::Ended, ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_TEXTINPUT: Input::PushText(e.text.text); break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // One notch scrolls a few lines' worth of pixels; SDL counts y up for a wheel turned away.
        Vec2 notches{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
        // SDL marks reversed ("natural") scrolling with this flag; negating restores the usual
        // sign, so a flipped y of 1 scrolls by -48 pixels.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        Input::PushScroll(ToScreen(x, y), notches * kPixelsPerNotch);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Held keys make SDL repeat the key-down event; only the first reaches the key feed.
        if (e.key.repeat == 0) {
          KeyCode key = KeyOf(e.key.keysym.sym);
          if (key != KeyCode::None) Input::PushKey(key, e.type == SDL_KEYDOWN);
        }
        break;
      default: break;
    }
  }
  // Still held at the end of the queue: the frame's last position is sent as its single move.
  if (move) Input::PushTouch(0, TouchPhase::Moved, *move);
  UpdateTextInput();
  return true;
}

void SdlWindowPlatform::UpdateTextInput() {
  bool wanted = Input::textInputActive();
  // textInput_ starts false, matching the SDL_StopTextInput call in the constructor, so SDL is
  // called only when the wish changes.
  if (wanted == textInput_) return;
  textInput_ = wanted;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlWindowPlatform::Draw() {
  Graphics::CollectFrame(frame_);
  drawer_->Draw(frame_);
}

void SdlWindowPlatform::EndFrame() {
  if (!ok()) return;
  Draw();
  SDL_RenderPresent(renderer_);
  Pace();
}

void SdlWindowPlatform::Pace() {
  using Clock = std::chrono::steady_clock;
  auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(1, options_.targetFrameRate)));
  // The deadline advances from the previous deadline, not from now, so a frame that ends 5 ms late
  // shortens the next wait by 5 ms. At 60 frames a second the step is about 16.7 ms, and lateness
  // beyond four steps, about 67 ms, is dropped instead of caught up.
  nextFrame_ += step;
  auto now = Clock::now();
  if (nextFrame_ > now) {
    std::this_thread::sleep_until(nextFrame_);
  } else if (now - nextFrame_ > step * 4) {
    nextFrame_ = now;  // far behind (a stall): start afresh rather than rush
  }
}

// Draws afresh because SDL does not keep the back buffer's contents after a present; reading must
// therefore come before any present.
std::optional<Bitmap> SdlWindowPlatform::RenderAndRead() {
  if (!ok()) return std::nullopt;
  Draw();
  return drawer_->ReadPixels();
}

bool SdlWindowPlatform::SaveScreenshot(const std::string& path) {
  if (!ok()) return false;
  Draw();
  return drawer_->SavePng(path);
}

}  // namespace engine
