/*
 * Keeps one SDL_ttf handle per pixel size and uses it both to measure and to render text. Measure
 * and Render get their handle from FontOf, which opens it on first request; without one, Measure
 * estimates and Render returns null.
 */
#include "engine_sdl/TtfFonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMinPixels = 1, kMaxPixels = 512;
}  // namespace

TtfFonts& TtfFonts::Instance() {
  static TtfFonts fonts;
  return fonts;
}

TtfFonts::TtfFonts() {
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Error("SDL_ttf could not start: {}", TTF_GetError());
}

TtfFonts::~TtfFonts() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ready_) TTF_Quit();
}

_TTF_Font* TtfFonts::FontOf(int pixelSize) const {
  if (!ready_) return nullptr;
  // Requests beyond the limits share an entry: sizes 600 and 900 both use the 512 font.
  pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
  if (!font && !reportedMissing_) {
    reportedMissing_ = true;
    Log::Error("Font \"{}\" could not be opened: {}", path_, TTF_GetError());
  }
  // A failed open is stored as null too, so the same size is not tried again.
  fonts_[pixelSize] = font;
  return font;
}

Vec2 TtfFonts::Measure(std::string_view utf8, int pixelSize) const {
  if (utf8.empty() || pixelSize <= 0) return {};
  TTF_Font* font = FontOf(pixelSize);
  if (!font) return Estimate(utf8, pixelSize);
  // Width is that of the widest line, while empty lines still add height: "ab\n\ncd" with a line
  // skip of 20 measures 60 high.
  auto lines = Lines(utf8);
  int widest = 0;
  for (std::string_view line : lines) {
    std::string text(line);
    int w = 0, h = 0;
    if (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  return {static_cast<float>(widest), static_cast<float>(lines.size()) * static_cast<float>(TTF_FontLineSkip(font))};
}

SDL_Surface* TtfFonts::Render(const std::string& utf8, int pixelSize, TextAlignment alignment, int outline) const {
  if (utf8.empty()) return nullptr;
  TTF_Font* font = FontOf(pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_LEFT);
  // The font is shared by every size's users: its outline is set for this image only.
  TTF_SetFontOutline(font, std::max(outline, 0));
  // Wrap length 0: lines break at '\n' only.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  // Measure uses the same handle, and an outline left on would alter its sizes.
  TTF_SetFontOutline(font, 0);
  return surface;
}

}  // namespace engine
