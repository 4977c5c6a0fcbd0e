#include "engine/art/ArtPainter.h"

#include <algorithm>
#include <array>
#include <cctype>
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

uint32_t Hash(std::string_view text) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
  return h;
}

Color FromHsv(float h, float s, float v) {
  float c = v * s, hp = std::fmod(h / 60.0f, 6.0f), x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1) { r = c; g = x; } else if (hp < 2) { r = x; g = c; } else if (hp < 3) { g = c; b = x; }
  else if (hp < 4) { g = x; b = c; } else if (hp < 5) { r = x; b = c; } else { r = c; b = x; }
  float m = v - c;
  return {r + m, g + m, b + m, 1};
}

// Rows of three bits, top row first.
struct Glyph {
  char ch;
  std::array<uint8_t, 5> rows;
};
constexpr std::array<Glyph, 37> kFont = {{
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'-', {0, 0, 7, 0, 0}},
}};

const Glyph* FindGlyph(char ch) {
  char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (const Glyph& g : kFont)
    if (g.ch == up) return &g;
  return nullptr;
}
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

void ArtPainter::Fill(Bitmap& out, const Distance& shape, Color color) {
  ForEachPixel(out, [&](int x, int y, Vec2 p) {
    float cover = Coverage(shape(p));
    if (cover > 0) out.BlendPixel(x, y, {color.r, color.g, color.b, color.a * cover});
  });
}

void ArtPainter::Ball(Bitmap& out, Color color, Symbol symbol, Pattern pattern, uint32_t seed) {
  const float radius = std::min(out.width(), out.height()) / 2.0f - 1.0f;
  // Light from the upper left, towards the viewer.
  const Vec3 light = Vec3{-0.45f, 0.55f, 0.7f} / Vec3{-0.45f, 0.55f, 0.7f}.Length();
  ForEachPixel(out, [&](int x, int y, Vec2 p) {
    float d = p.Length();
    float cover = Coverage(d - radius);
    if (cover <= 0) return;
    Vec2 n2 = p / radius;
    float nz = std::sqrt(std::max(0.0f, 1 - n2.SqrLength()));
    Vec3 n{n2.x, n2.y, nz};
    float diffuse = std::max(0.0f, Vec3::Dot(n, light));
    float shade = 0.45f + 0.7f * diffuse;
    float pat = 1.0f;
    switch (pattern) {
      case Pattern::Stripes: pat = std::fmod(std::fabs(p.x + p.y) / (radius * 0.45f), 2.0f) < 1.0f ? 0.72f : 1.0f; break;
      case Pattern::Rings: pat = std::fmod(d / (radius * 0.3f), 2.0f) < 1.0f ? 0.78f : 1.0f; break;
      case Pattern::Speckles: {
        uint32_t h = (static_cast<uint32_t>(x / 3) * 73856093u) ^ (static_cast<uint32_t>(y / 3) * 19349663u) ^ (seed * 83492791u);
        pat = (h % 7u) == 0 ? 0.7f : 1.0f;
        break;
      }
      case Pattern::None: break;
    }
    float specular = std::pow(std::max(0.0f, Vec3::Dot(n, Vec3{-0.35f, 0.45f, 0.82f})), 40.0f) * 0.75f;
    float rim = d > radius - 2.0f ? 0.6f : 1.0f;  // a darker outline keeps balls apart
    Color c{Clamp01(color.r * shade * pat * rim + specular), Clamp01(color.g * shade * pat * rim + specular),
            Clamp01(color.b * shade * pat * rim + specular), cover};
    out.SetPixel(x, y, c);
  });
  if (symbol != Symbol::None) {
    float r = radius * 0.42f;
    Fill(out, [&](Vec2 p) { return SymbolDistance(symbol, p, r) - 1.5f; }, {0.1f, 0.1f, 0.12f, 0.8f});
    Fill(out, [&](Vec2 p) { return SymbolDistance(symbol, p, r); }, {1, 1, 1, 0.95f});
  }
}

void ArtPainter::Ring(Bitmap& out, Color color, Symbol symbol, Pattern pattern) {
  const float radius = std::min(out.width(), out.height()) / 2.0f - 1.0f;
  Fill(out, [&](Vec2 p) {
    float ring = std::fabs(p.Length() - radius * 0.88f) - radius * 0.12f;
    if (pattern != Pattern::Stripes) return ring;
    // Twelve dashes: outside the dash, the distance to its end.
    float sector = std::fmod(std::atan2(p.y, p.x) + 2 * kPi, kPi / 6) - kPi / 12;
    return std::max(ring, (std::fabs(sector) - kPi / 24) * p.Length());
  }, color);
  if (symbol != Symbol::None) Fill(out, [&](Vec2 p) { return SymbolDistance(symbol, p, radius * 0.3f); }, color);
}

void ArtPainter::Dot(Bitmap& out, Color color) {
  const float radius = std::min(out.width(), out.height()) / 2.0f - 1.0f;
  Fill(out, [&](Vec2 p) { return p.Length() - radius; }, {1, 1, 1, 0.9f});
  Fill(out, [&](Vec2 p) { return p.Length() - radius * 0.7f; }, color);
}

void ArtPainter::Placeholder(Bitmap& out, Color color, std::string_view label) {
  Vec2 half{out.width() / 2.0f - 2.0f, out.height() / 2.0f - 2.0f};
  float corner = std::min(half.x, half.y) * 0.3f;
  auto box = [&](Vec2 p) { return BoxDistance(p, {half.x - corner, half.y - corner}) - corner; };
  Fill(out, box, {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.9f});
  Fill(out, [&](Vec2 p) { return box(p) + 2.5f; }, {color.r, color.g, color.b, 0.8f});
  int scale = std::max(1, std::min(out.width() / (4 * static_cast<int>(std::max<size_t>(1, label.size())) + 2),
                                   out.height() / 8));
  Label(out, label, {1, 1, 1, 1}, scale);
}

Color ArtPainter::ColorFromName(std::string_view name) {
  return FromHsv(static_cast<float>(Hash(name) % 360u), 0.55f, 0.85f);
}

void ArtPainter::Label(Bitmap& out, std::string_view text, Color color, int scale) {
  if (text.empty() || scale <= 0) return;
  int width = static_cast<int>(text.size()) * 4 * scale - scale, height = 5 * scale;
  int left = (out.width() - width) / 2, top = (out.height() - height) / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph* glyph = FindGlyph(text[i]);
    if (!glyph) continue;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col) {
        if (!(glyph->rows[static_cast<size_t>(row)] & (4 >> col))) continue;
        int x0 = left + (static_cast<int>(i) * 4 + col) * scale, y0 = top + row * scale;
        for (int y = y0; y < y0 + scale; ++y)
          for (int x = x0; x < x0 + scale; ++x) out.BlendPixel(x, y, color);
      }
  }
  out.MarkChanged();
}

}  // namespace engine
