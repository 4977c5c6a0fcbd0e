/*
 * Turns world-space shapes and text into vertices and draw commands appended to the frame. AddRect
 * and text end in AddQuad, and strips end in AddTriangles; both build their vertices with Vertex,
 * which projects through the view and packs colours into bytes. Commands keep call order and refer
 * to shared arrays by offset: a quad's first and count address vertices, a triangle command's
 * address indices. Each command's data must therefore be appended in one unbroken run.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

namespace {
constexpr int kMaxTextPixels = 512;  // text bigger on screen than this is drawn scaled up
}  // namespace

void DrawContext::CountSprite(const Sprite* sprite, bool missing) {
  if (sprite && sprite->placeholder()) ++frame_.spriteDraws.placeholder;
  // A null sprite counts only when the caller says that a name was not found, so a picture that
  // simply has no sprite is not reported.
  if (!sprite && missing) ++frame_.spriteDraws.missing;
}

Vec2 DrawContext::ToPixels(Vec3 world) const { return worldToPixels_.MultiplyPoint(world).xy(); }

RenderVertex DrawContext::Vertex(Vec3 world, Color color, Vec2 uv) const {
  RenderVertex v;
  v.position = ToPixels(world);
  v.r = ChannelByte(color.r);
  v.g = ChannelByte(color.g);
  v.b = ChannelByte(color.b);
  v.a = ChannelByte(color.a);
  v.uv = uv;
  return v;
}

void DrawContext::AddQuad(const Vec3 (&corners)[4], Vec2 uvTopLeft, Vec2 uvBottomRight, const Bitmap* texture,
                          Color color, bool flipX, bool flipY) {
  // Adds neither vertices nor a command when fully transparent; AddTextImage has to allow for
  // this.
  if (color.a <= 0) return;
  float u0 = uvTopLeft.x, u1 = uvBottomRight.x, v0 = uvTopLeft.y, v1 = uvBottomRight.y;
  // Flipping swaps texture coordinates only, so the quad's corners stay where they are.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  DrawCommand command;
  command.kind = DrawCommand::Kind::Quad;
  command.texture = texture;
  // Must be read before the pushes below, while the size is still the index of this quad's first
  // vertex.
  command.first = static_cast<uint32_t>(frame_.vertices.size());
  command.count = 4;
  // Texture v grows downwards, so the bottom corners take v1: with coordinates (0,0) to (1,1), the
  // bottom-left corner gets (0,1).
  frame_.vertices.push_back(Vertex(corners[0], color, {u0, v1}));
  frame_.vertices.push_back(Vertex(corners[1], color, {u0, v0}));
  frame_.vertices.push_back(Vertex(corners[2], color, {u1, v0}));
  frame_.vertices.push_back(Vertex(corners[3], color, {u1, v1}));
  frame_.commands.push_back(command);
}

void DrawContext::AddRect(const Mat4& localToWorld, Rect local, Vec2 uvTopLeft, Vec2 uvBottomRight,
                          const Bitmap* texture, Color color, bool flipX, bool flipY) {
  Vec3 corners[4];
  MapCorners(localToWorld, local, corners);
  AddQuad(corners, uvTopLeft, uvBottomRight, texture, color, flipX, flipY);
}

void DrawContext::AddTriangles(const std::vector<Vec3>& world, const std::vector<Color>& colors,
                               const std::vector<Vec2>& uvs, const std::vector<int>& indices, const Bitmap* texture,
                               Color tint) {
  if (indices.size() < 3 || world.empty()) return;
  // The caller's indices start at 0 for its own vertices. With 100 vertices already in the frame,
  // index 2 is stored as 102.
  int base = static_cast<int>(frame_.vertices.size());
  for (size_t i = 0; i < world.size(); ++i) {
    // Short arrays are allowed: a vertex without a colour takes the plain tint, and one without a
    // texture coordinate takes the default Vec2.
    Color c = i < colors.size() ? colors[i] * tint : tint;
    frame_.vertices.push_back(Vertex(world[i], c, i < uvs.size() ? uvs[i] : Vec2{}));
  }
  DrawCommand command;
  command.kind = DrawCommand::Kind::Triangles;
  command.texture = texture;
  command.first = static_cast<uint32_t>(frame_.indices.size());
  // Rounds down to whole triangles: 8 indices give 6, and the last two are ignored.
  size_t whole = indices.size() / 3 * 3;
  for (size_t i = 0; i < whole; i += 3) {
    int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    int n = static_cast<int>(world.size());
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // a bad index drops its triangle only
    frame_.indices.insert(frame_.indices.end(), {base + a, base + b, base + c});
  }
  // Counted from what was really stored, since bad triangles were skipped. If none remain there is
  // no command, and the vertices stay in the frame unreferenced.
  command.count = static_cast<uint32_t>(frame_.indices.size()) - command.first;
  if (command.count > 0) frame_.commands.push_back(command);
}

void DrawContext::AddStrip(const std::vector<Vec3>& points, const std::vector<float>& widths,
                           const std::vector<Color>& colors) {
  size_t n = points.size();
  if (n < 2) return;
  std::vector<Vec3> world;
  std::vector<Color> vertexColors;
  std::vector<int> indices;
  for (size_t i = 0; i < n; ++i) {
    // The normal of the neighbours' chord keeps joints closed.
    Vec3 along = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
    // Depth is dropped, so the strip is widened in the world's xy plane. At either end the chord
    // is just the single neighbouring segment.
    Vec2 dir = along.xy().Normalized();
    Vec3 normal{-dir.y, dir.x, 0};
    // Points beyond the list reuse its last width, so one entry sets the whole strip; an empty
    // list gives zero width.
    float half = (i < widths.size() ? widths[i] : widths.empty() ? 0.0f : widths.back()) / 2;
    Color c = i < colors.size() ? colors[i] : Color::White();
    world.push_back(points[i] + normal * half);
    world.push_back(points[i] - normal * half);
    vertexColors.push_back(c);
    vertexColors.push_back(c);
    if (i + 1 < n) {
      // Each point adds two vertices, so point i owns 2i and 2i + 1. For i = 1 the triangles are
      // 2, 3, 4 and 3, 5, 4, which share the edge 3-4.
      int k = static_cast<int>(i) * 2;
      indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    }
  }
  AddTriangles(world, vertexColors, {}, indices, nullptr, Color::White());
}

void DrawContext::AddText(const Mat4& localToWorld, std::string_view text, float em, Rect area, TextAnchor anchor,
                          TextAlignment alignment, Color color, Color outlineColor, float outlineWidth) {
  if (text.empty() || em <= 0 || (color.a <= 0 && outlineColor.a <= 0)) return;
  // Render the glyphs at the size they take on the target, so they stay sharp.
  Vec2 up = ToPixels(localToWorld.MultiplyPoint({0, em, 0})) - ToPixels(localToWorld.MultiplyPoint({0, 0, 0}));
  // The projected length of one em includes the transform's scale and the view's, and holds for
  // rotated text. An em of 0.5 at 56.25 pixels per unit is 28.125, so 28 pixels.
  int pixels = static_cast<int>(std::lround(up.Length()));
  if (pixels <= 0) return;
  pixels = std::min(pixels, kMaxTextPixels);
  Vec2 measured = TextMeasurer::Current().Measure(text, pixels);
  if (measured.x <= 0 || measured.y <= 0) return;
  // Taken from the capped size, so the measured block still comes out at its proper local size: an
  // em of 1000 pixels is rendered at 512 and stretched.
  float unitsPerPixel = em / static_cast<float>(pixels);
  Rect block = TextLayout::Place(measured * unitsPerPixel, area, anchor);
  // The outline is a whole number of glyph pixels. At 0.5 / 28 units per pixel, a width of 0.04 is
  // 2.24 and becomes 2; less than half a pixel becomes 0 and draws no outline.
  int outline = static_cast<int>(std::lround(outlineWidth / unitsPerPixel));
  if (outline > 0 && outlineColor.a > 0) {
    // The bolder glyphs stand out of the plain ones' block by the outline on every side.
    float grow = static_cast<float>(outline) * unitsPerPixel;
    Rect outer{block.x - grow, block.y - grow, block.width + 2 * grow, block.height + 2 * grow};
    AddTextImage(localToWorld, outer, {std::string(text), pixels, alignment, outline}, outlineColor);
  }
  // Added after the outline so that the plain glyphs lie over it.
  if (color.a > 0) AddTextImage(localToWorld, block, {std::string(text), pixels, alignment, 0}, color);
}

void DrawContext::AddTextImage(const Mat4& localToWorld, Rect block, TextImage image, Color color) {
  size_t count = frame_.commands.size();
  AddRect(localToWorld, block, {0, 0}, {1, 1}, nullptr, color);
  // AddQuad may have declined to add a command; going on would attach this text to an earlier,
  // unrelated one.
  if (frame_.commands.size() == count) return;
  // Taken before the push, when the size equals the index the image is about to get.
  frame_.commands.back().text = static_cast<int>(frame_.texts.size());
  frame_.texts.push_back(std::move(image));
}

}  // namespace engine
