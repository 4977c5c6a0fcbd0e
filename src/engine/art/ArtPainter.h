#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Pixel drawing for procedural art (the balls the build paints into atlases): anti-aliased
// shapes from signed distances, glossy shaded balls, and the symbols and patterns that tell
// colours apart without hue. Pure pixel code: what to draw comes from the caller. Every length
// is relative to the bitmap's size, so a ball painted at twice the size looks the same, sharper.
class ArtPainter {
 public:
  enum class Symbol { None, Circle, Square, Diamond, Triangle, Star, Cross, Plus };
  // Each one reads as its own texture in grey: bands run across, stripes diagonally, rings
  // round the centre, zigzags in chevrons; dots and checks are spots; speckles are stone grain.
  enum class Pattern { None, Stripes, Rings, Speckles, Bands, Dots, Zigzag, Checker };

  // Unknown names give None.
  static Symbol SymbolNamed(std::string_view name);
  static Pattern PatternNamed(std::string_view name);

  // A glossy lit sphere of the bitmap's size with an optional symbol and surface pattern; seed
  // varies the speckles.
  static void Ball(Bitmap& out, Color color, Symbol symbol, Pattern pattern, uint32_t seed);
  // A glossy coloured ring that overlays a ball, with an optional symbol inside; dashes > 0
  // breaks it into that many dashes (0 is a whole ring).
  static void Ring(Bitmap& out, Color color, Symbol symbol, int dashes);
  // A small flat dot with a light rim.
  static void Dot(Bitmap& out, Color color);

  // Fills the shape given by a signed distance in pixels (negative inside) around the bitmap's
  // centre, blending color over what is there.
  using Distance = std::function<float(Vec2 fromCentre)>;
  static void Fill(Bitmap& out, const Distance& shape, Color color);
  // The signed distance of a symbol of the given radius.
  static float SymbolDistance(Symbol symbol, Vec2 p, float radius);
  // How much of a pattern covers the point p of a ball of radius r, 0 to 1 (anti-aliased).
  static float PatternCover(Pattern pattern, Vec2 p, float radius, uint32_t seed);
};

}  // namespace engine
