/*
 * Asks the subclass for world points and mixes width and colour for each by its place in the list.
 * That place is counted in points, not in distance, so unevenly spaced points stretch the gradient
 * unevenly.
 */
#include "engine/render/StripRenderer.h"

#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"

namespace engine {

Bounds StripRenderer::bounds() const {
  std::vector<Vec3> points = WorldPoints();
  if (points.empty()) return EmptyBounds();
  Bounds b{points.front(), {}};
  for (Vec3 p : points) b.Encapsulate(p);
  // The wider end bounds the strip everywhere: widths 0.2 and 0.6 at multiplier 1 add 0.3 in x and
  // y.
  float half = std::max(startWidth_, endWidth_) * widthMultiplier_ / 2;
  b.extents += Vec3{half, half, 0};
  return b;
}

void StripRenderer::Draw(DrawContext& context) const {
  std::vector<Vec3> points = WorldPoints();
  // A single point would also make the division below one by zero.
  if (points.size() < 2) return;
  std::vector<float> widths;
  std::vector<Color> colors;
  Color t = tint();
  for (size_t i = 0; i < points.size(); ++i) {
    float f = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    widths.push_back((startWidth_ + (endWidth_ - startWidth_) * f) * widthMultiplier_);
    colors.push_back(Color::Lerp(startColor_, endColor_, f) * t);
  }
  context.AddStrip(points, widths, colors);
}

void StripRenderer::Deserialize(const Fields& fields) {
  Renderer::Deserialize(fields);
  float width;
  // The shared width is read before the separate ends, so those override it; colours follow the
  // same order.
  if (fields.Read("width", width)) SetWidth(width);
  fields.Read("startWidth", startWidth_);
  fields.Read("endWidth", endWidth_);
  fields.Read("widthMultiplier", widthMultiplier_);
  Color color;
  if (fields.Read("color", color)) startColor_ = endColor_ = color;
  fields.Read("startColor", startColor_);
  fields.Read("endColor", endColor_);
}

}  // namespace engine
