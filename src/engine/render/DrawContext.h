#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Sprite;

// What a renderer draws into: geometry in world space, mapped to the frame's pixels through the
// current view (a camera, or the overlay's pixel space).
class DrawContext {
 public:
  DrawContext(RenderFrame& frame, const Mat4& worldToPixels) : frame_(frame), worldToPixels_(worldToPixels) {}

  Vec2 ToPixels(Vec3 world) const;

  // A picture on four world corners (bottom-left, top-left, top-right, bottom-right) with the
  // texture's top-left and bottom-right coordinates; texture none fills with color.
  void AddQuad(const Vec3 (&corners)[4], Vec2 uvTopLeft, Vec2 uvBottomRight, const Bitmap* texture, Color color,
               bool flipX = false, bool flipY = false);
  // The rectangle of a transform's local space (the usual sprite or UI quad).
  void AddRect(const Mat4& localToWorld, Rect local, Vec2 uvTopLeft, Vec2 uvBottomRight, const Bitmap* texture,
               Color color, bool flipX = false, bool flipY = false);
  // Triangles over world vertices, each with its colour (times tint) and texture coordinate.
  void AddTriangles(const std::vector<Vec3>& world, const std::vector<Color>& colors, const std::vector<Vec2>& uvs,
                    const std::vector<int>& indices, const Bitmap* texture, Color tint);
  // A strip of quads along world points, with a width (world units) and a colour per point.
  void AddStrip(const std::vector<Vec3>& points, const std::vector<float>& widths, const std::vector<Color>& colors);
  // A block of text in a transform's local space: em is the font size in local units, the block
  // is placed in area by anchor. Empty text draws nothing. An outline of outlineWidth local
  // units in outlineColor is drawn round the glyphs, under them.
  void AddText(const Mat4& localToWorld, std::string_view text, float em, Rect area, TextAnchor anchor,
               TextAlignment alignment, Color color, Color outlineColor = Color::Clear(), float outlineWidth = 0);
  // Notes a sprite a renderer draws with (a placeholder counts), or a missing one it would have
  // drawn (missing: a name that no atlas holds).
  void CountSprite(const Sprite* sprite, bool missing = false);
  void CountMissingSprites(int count) { frame_.spriteDraws.missing += count; }

 private:
  RenderVertex Vertex(Vec3 world, Color color, Vec2 uv) const;
  void AddTextImage(const Mat4& localToWorld, Rect block, TextImage image, Color color);

  RenderFrame& frame_;
  Mat4 worldToPixels_;
};

}  // namespace engine
