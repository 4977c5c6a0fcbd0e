#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Pixel drawing for procedural art (atlases made at start-up): anti-aliased shapes from signed
// distances, shaded balls, symbols and patterns that tell colours apart without hue, and plain
// labelled placeholders. Pure pixel code: what to draw comes from the caller.
class ArtPainter {
 public:
  enum class Symbol { None, Circle, Square, Diamond, Triangle, Star, Cross, Plus };
  enum class Pattern { None, Stripes, Rings, Speckles };

  // Unknown names give None.
  static Symbol SymbolNamed(std::string_view name);
  static Pattern PatternNamed(std::string_view name);

  // A lit sphere of the bitmap's size with an optional symbol and surface pattern; seed varies
  // the speckles.
  static void Ball(Bitmap& out, Color color, Symbol symbol, Pattern pattern, uint32_t seed);
  // A coloured ring that overlays a ball, with an optional symbol inside; the stripes pattern
  // breaks it into dashes.
  static void Ring(Bitmap& out, Color color, Symbol symbol, Pattern pattern);
  // A small flat dot with a light rim.
  static void Dot(Bitmap& out, Color color);
  // A translucent rounded square with a short label (digits, letters); what stands in for art
  // that has no drawing of its own yet.
  static void Placeholder(Bitmap& out, Color color, std::string_view label);
  // A colour made from a name, so each placeholder looks different but the same every run.
  static Color ColorFromName(std::string_view name);

  // Fills the shape given by a signed distance in pixels (negative inside) around the bitmap's
  // centre, blending color over what is there.
  using Distance = std::function<float(Vec2 fromCentre)>;
  static void Fill(Bitmap& out, const Distance& shape, Color color);
  // The signed distance of a symbol of the given radius.
  static float SymbolDistance(Symbol symbol, Vec2 p, float radius);
  // Up to a few characters of a blocky 3x5 font, centred, each cell scale pixels square.
  static void Label(Bitmap& out, std::string_view text, Color color, int scale);
};

}  // namespace engine
