#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/TextLayout.h"

namespace engine {

// One frame as a backend draws it: commands in drawing order over shared vertex and index
// arrays, all in target pixels (origin at the top-left, y down). The engine does the sorting
// and the geometry; a backend only rasterises.
struct RenderVertex {
  Vec2 position;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Vec2 uv;
};

// Text a backend rasterises into a texture: white glyphs, tinted by the vertex colours. With an
// outline the glyphs are drawn that many pixels bolder all round (the image grows by twice the
// outline each way): the outline pass under the plain glyphs.
struct TextImage {
  std::string text;
  int pixelSize = 0;
  TextAlignment alignment = TextAlignment::Left;
  int outline = 0;
};

struct DrawCommand {
  enum class Kind { Clear, Quad, Triangles, Clip };
  Kind kind = Kind::Quad;
  Color clearColor;                 // Clear
  // Clip: later drawing shows only inside clipRect (target pixels) when clipToRect, everywhere
  // when not. A clear always clears the whole target.
  Rect clipRect = {};
  bool clipToRect = false;
  const Bitmap* texture = nullptr;  // none: untextured (or text)
  int text = -1;                    // >= 0: textured with texts[text]
  // Quad: vertices[first .. first + 3], corners bottom-left, top-left, top-right, bottom-right
  // of the picture. Triangles: indices[first .. first + count) into vertices.
  uint32_t first = 0, count = 0;
};

// Draws of pictures that are not the game's art: generated placeholders, and sprites a template
// or a skeleton names that no atlas holds (those draw nothing, or an image's plain box).
struct SpriteDrawCounts {
  int placeholder = 0;
  int missing = 0;

  SpriteDrawCounts& operator+=(const SpriteDrawCounts& other) {
    placeholder += other.placeholder;
    missing += other.missing;
    return *this;
  }
  constexpr bool operator==(const SpriteDrawCounts&) const = default;
};

struct RenderFrame {
  int width = 0, height = 0;
  std::vector<DrawCommand> commands;
  std::vector<RenderVertex> vertices;
  std::vector<int> indices;
  std::vector<TextImage> texts;
  SpriteDrawCounts spriteDraws;

  void Clear(int w, int h) {
    width = w;
    height = h;
    commands.clear();
    vertices.clear();
    indices.clear();
    texts.clear();
    spriteDraws = {};
  }
};

}  // namespace engine
