#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/render/TextMeasurer.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

// The game's one font through SDL2_ttf, opened once per pixel size and kept. It measures text
// for the engine (install it with TextMeasurer::Install) and renders text for the SDL backend.
// SDL2_ttf needs no video subsystem, so headless runs measure with the real font too. When the
// font cannot be opened (logged once), measuring falls back to the engine's estimate and text
// is not drawn.
class TtfFonts final : public TextMeasurer {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The process's fonts (opened on first use).
  static TtfFonts& Instance();

  Vec2 Measure(std::string_view utf8, int pixelSize) const override;
  // White glyphs on clear pixels, lines aligned as asked, outline pixels bolder all round;
  // nullptr for empty text (SDL2_ttf has no image for it) or when the font is missing. The
  // caller frees the surface.
  SDL_Surface* Render(const std::string& utf8, int pixelSize, TextAlignment alignment, int outline = 0) const;

  ~TtfFonts() override;
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;

 private:
  TtfFonts();
  _TTF_Font* FontOf(int pixelSize) const;

  std::string path_ = kDefaultFont;
  bool ready_ = false;
  mutable bool reportedMissing_ = false;
  mutable std::map<int, _TTF_Font*> fonts_;
};

}  // namespace engine
