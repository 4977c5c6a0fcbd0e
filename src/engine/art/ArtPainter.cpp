#include "engine/art/ArtPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Coverage(float distance) { return Clamp01(0.5f - distance); }

Vec2 Centre(const Bitmap& b) { return {b.width() / 2.0f, b.height() / 2.0f}; }

// Pixel centres relative to the bitmap centre, y up.
template <typename Shade>
void ForEachPixel(Bitmap& out, Shade&& shade) {
  Vec2 c = Centre(out);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) shade(x, y, Vec2{x + 0.5f - c.x, c.y - (y + 0.5f)});
  out.MarkChanged();
}

float BoxDistance(Vec2 p, Vec2 half) {
  float dx = std::fabs(p.x) - half.x, dy = std::fabs(p.y) - half.y;
  float outside = Vec2{std::max(dx, 0.0f), std::max(dy, 0.0f)}.Length();
  return outside + std::min(std::max(dx, dy), 0.0f);
}

Vec2 Rotate(Vec2 p, float degrees) {
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A soft step from 0 below edge - width to 1 above edge + width.
float SmoothStep(float edge, float width, float v) {
  float t = Clamp01((v - edge + width) / (2 * width));
  return t * t * (3 - 2 * t);
}

// A square wave of period 2 over t, 1 on its upper half, with edges softened over about a
// pixel (pixelsPerUnit: pixels per unit of t).
float Wave(float t, float pixelsPerUnit) {
  float s = std::sin(kPi * t);
  return Clamp01(0.5f + s * pixelsPerUnit * 0.5f);
}

float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a}; }
}  // namespace

ArtPainter::Symbol ArtPainter::SymbolNamed(std::string_view name) {
  if (name == "circle") return Symbol::Circle;
  if (name == "square") return Symbol::Square;
  if (name == "diamond") return Symbol::Diamond;
  if (name == "triangle") return Symbol::Triangle;
  if (name == "star") return Symbol::Star;
  if (name == "cross") return Symbol::Cross;
  if (name == "plus") return Symbol::Plus;
  return Symbol::None;
}

ArtPainter::Pattern ArtPainter::PatternNamed(std::string_view name) {
  if (name == "stripes") return Pattern::Stripes;
  if (name == "rings") return Pattern::Rings;
  if (name == "speckles") return Pattern::Speckles;
  if (name == "bands") return Pattern::Bands;
  if (name == "dots") return Pattern::Dots;
  if (name == "zigzag") return Pattern::Zigzag;
  if (name == "checker") return Pattern::Checker;
  return Pattern::None;
}

float ArtPainter::SymbolDistance(Symbol symbol, Vec2 p, float r) {
  switch (symbol) {
    case Symbol::None: return 1e9f;
    case Symbol::Circle: return std::fabs(p.Length() - r * 0.75f) - r * 0.25f;  // a ring
    case Symbol::Square: return BoxDistance(p, {r * 0.8f, r * 0.8f});
    case Symbol::Diamond: return (std::fabs(p.x) + std::fabs(p.y) - r) * 0.7071f;
    case Symbol::Triangle: {
      // Equilateral, pointing up, centred.
      const float k = std::sqrt(3.0f);
      Vec2 q{std::fabs(p.x) - r, p.y + r / k};
      if (q.x + k * q.y > 0) q = Vec2{q.x - k * q.y, -k * q.x - q.y} / 2.0f;
      q.x -= std::clamp(q.x, -2 * r, 0.0f);
      return -q.Length() * (q.y < 0 ? -1.0f : 1.0f);
    }
    case Symbol::Star: {
      float angle = std::atan2(p.x, p.y);
      float edge = r * (0.62f + 0.38f * std::cos(5 * angle));
      return (p.Length() - edge) * 0.8f;
    }
    case Symbol::Cross:
      return std::min(BoxDistance(Rotate(p, 45), {r, r * 0.28f}), BoxDistance(Rotate(p, -45), {r, r * 0.28f}));
    case Symbol::Plus: return std::min(BoxDistance(p, {r, r * 0.28f}), BoxDistance(p, {r * 0.28f, r}));
  }
  return 1e9f;
}

float ArtPainter::PatternCover(Pattern pattern, Vec2 p, float r, uint32_t seed) {
  switch (pattern) {
    case Pattern::None: return 0;
    case Pattern::Stripes: {
      const float period = r * 0.5f;  // half a period, in pixels
      return Wave((p.x + p.y) * 0.7071f / period, period);
    }
    case Pattern::Bands: {
      const float period = r * 0.36f;
      return Wave(p.y / period + 0.5f, period);
    }
    case Pattern::Rings: {
      const float period = r * 0.27f;
      return Wave(p.Length() / period - 0.5f, period);
    }
    case Pattern::Zigzag: {
      const float width = r * 0.5f, period = r * 0.3f;
      float x = std::fabs(std::fmod(std::fabs(p.x), width) - width / 2);
      return Wave((p.y + x * 1.2f) / period, period * 0.8f);
    }
    case Pattern::Checker: {
      const float cell = r * 0.42f;
      float a = std::sin(kPi * (p.x / cell + 0.5f)), b = std::sin(kPi * (p.y / cell + 0.5f));
      return Clamp01(0.5f + a * b * cell * 0.6f);
    }
    case Pattern::Dots: {
      // Dots on a triangular lattice.
      const float spacing = r * 0.52f, rowHeight = spacing * 0.8660254f;
      float row = std::round(p.y / rowHeight);
      float shift = std::fmod(std::fabs(row), 2.0f) == 1.0f ? spacing / 2 : 0;
      float column = std::round((p.x - shift) / spacing);
      Vec2 centre{column * spacing + shift, row * rowHeight};
      return Coverage((p - centre).Length() - spacing * 0.24f);
    }
    case Pattern::Speckles: {
      // Blotches of grain on cells that grow with the ball, so any size reads as stone.
      const float cell = std::max(2.0f, r / 10.0f);
      auto grain = [&](float x, float y) {
        uint32_t h = (static_cast<uint32_t>(static_cast<int>(std::floor(x / cell)) + 4096) * 73856093u) ^
                     (static_cast<uint32_t>(static_cast<int>(std::floor(y / cell)) + 4096) * 19349663u) ^
                     (seed * 83492791u);
        h ^= h >> 13;
        return (h % 5u) == 0 ? 1.0f : 0.0f;
      };
      return 0.6f * grain(p.x, p.y) + 0.4f * grain(p.x + cell / 2, p.y - cell / 2);
    }
  }
  return 0;
}

void ArtPainter::Fill(Bitmap& out, const Distance& shape, Color color) {
  ForEachPixel(out, [&](int x, int y, Vec2 p) {
    float cover = Coverage(shape(p));
    if (cover > 0) out.BlendPixel(x, y, {color.r, color.g, color.b, color.a * cover});
  });
}

void ArtPainter::Ball(Bitmap& out, Color color, Symbol symbol, Pattern pattern, uint32_t seed) {
  const float radius = std::min(out.width(), out.height()) / 2.0f - 1.0f;
  const float unit = radius / 33.0f;  // one pixel of a ball painted at the design size
  // Light from the upper left, towards the viewer.
  const Vec3 light = Vec3{-0.5f, 0.62f, 0.6f} / Vec3{-0.5f, 0.62f, 0.6f}.Length();
  // Patterns lighten dark colours and darken light ones, so they show on every colour.
  const Color ink = Luminance(color) < 0.55f ? Color{1, 1, 1, 1} : Color{0.15f, 0.12f, 0.1f, 1};
  const float inkStrength = pattern == Pattern::Speckles ? 0.3f : 0.42f;
  ForEachPixel(out, [&](int x, int y, Vec2 p) {
    float d = p.Length();
    float cover = Coverage(d - radius);
    if (cover <= 0) return;
    Vec2 n2 = p / radius;
    float along = std::min(1.0f, n2.Length());
    float nz = std::sqrt(std::max(0.0f, 1 - along * along));
    Vec3 n{n2.x, n2.y, nz};
    float diffuse = std::max(0.0f, Vec3::Dot(n, light));
    float shade = (0.46f + 0.66f * diffuse) * (1 - 0.22f * along * along * along * along);
    Color base = Mix(color, ink, PatternCover(pattern, p, radius, seed) * inkStrength);
    Color c{base.r * shade, base.g * shade, base.b * shade, 1};
    // Light bounced up from below, on the lower right rim.
    float bounce = SmoothStep(0.8f, 0.15f, along) * std::max(0.0f, n2.x * 0.55f - n2.y * 0.83f);
    c = Mix(c, Mix(color, {1, 1, 1, 1}, 0.35f), bounce * 0.45f);
    // A soft glossy window at the upper left and a sharp glint inside it.
    Vec2 g = Rotate(p - Vec2{-0.3f * radius, 0.36f * radius}, 35);
    float gloss = 1 - SmoothStep(1.0f, 0.35f, std::sqrt((g.x * g.x) / (0.42f * 0.42f) + (g.y * g.y) / (0.24f * 0.24f)) / radius);
    c = Mix(c, {1, 1, 1, 1}, gloss * 0.5f);
    float glint = Coverage((p - Vec2{-0.4f * radius, 0.44f * radius}).Length() - 0.09f * radius);
    c = Mix(c, {1, 1, 1, 1}, glint * 0.85f);
    // A darker outline in the ball's own colour keeps neighbours apart.
    float outline = SmoothStep(radius - 1.6f * unit, 0.6f * unit, d);
    c = Mix(c, {color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, 1}, outline * 0.8f);
    out.SetPixel(x, y, {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), cover});
  });
  if (symbol != Symbol::None) {
    float r = radius * 0.4f;
    Fill(out, [&](Vec2 p) { return SymbolDistance(symbol, p, r) - 2.2f * unit; }, {0.08f, 0.08f, 0.12f, 0.75f});
    Fill(out, [&](Vec2 p) { return SymbolDistance(symbol, p, r); }, {1, 1, 1, 0.96f});
  }
}

void ArtPainter::Ring(Bitmap& out, Color color, Symbol symbol, int dashes) {
  const float radius = std::min(out.width(), out.height()) / 2.0f - 1.0f;
  const float unit = radius / 33.0f;
  auto ring = [&](Vec2 p) {
    float band = std::fabs(p.Length() - radius * 0.85f) - radius * 0.13f;
    if (dashes <= 0) return band;
    // Outside a dash: the distance to its end, measured along the ring.
    float sector = 2 * kPi / static_cast<float>(dashes);
    float angle = std::fmod(std::atan2(p.y, p.x) + 2 * kPi + kPi / 2, sector) - sector / 2;
    return std::max(band, (std::fabs(angle) - sector * 0.32f) * p.Length());
  };
  Fill(out, [&](Vec2 p) { return ring(p) - 1.4f * unit; }, {color.r * 0.3f, color.g * 0.3f, color.b * 0.3f, 0.85f});
  Fill(out, ring, color);
  // A light line along the top of the band, as on a glossy tube.
  Fill(out, [&](Vec2 p) {
    return std::max(ring(p) + radius * 0.06f, std::fabs(p.Length() - radius * 0.89f) - radius * 0.03f) +
           std::max(0.0f, -p.y) * 0.4f;
  }, {1, 1, 1, 0.55f});
  if (symbol != Symbol::None) {
    Fill(out, [&](Vec2 p) { return SymbolDistance(symbol, p, radius * 0.32f) - 2.2f * unit; }, {1, 1, 1, 0.9f});
    Fill(out, [&](Vec2 p) { return SymbolDistance(symbol, p, radius * 0.32f); }, color);
  }
}

void ArtPainter::Dot(Bitmap& out, Color color) {
  const float radius = std::min(out.width(), out.height()) / 2.0f - 1.0f;
  Fill(out, [&](Vec2 p) { return p.Length() - radius; }, {1, 1, 1, 0.9f});
  // A bead: lit from the upper left, darker towards the lower right.
  ForEachPixel(out, [&](int x, int y, Vec2 p) {
    float cover = Coverage(p.Length() - radius * 0.7f);
    if (cover <= 0) return;
    float light = Clamp01(0.5f - Vec2::Dot(p / (radius * 0.7f), Vec2{0.55f, -0.55f}) * 0.5f);
    Color c = Mix(Mix(color, {0, 0, 0, 1}, 0.3f), Mix(color, {1, 1, 1, 1}, 0.45f), light);
    out.BlendPixel(x, y, {c.r, c.g, c.b, cover});
  });
}

}  // namespace engine
