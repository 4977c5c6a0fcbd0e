#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Shared base of the line and trail renderers: a strip through points whose width and colour
// go from the start values at the first point to the end values at the last, tinted by the
// material's "_Color".
class StripRenderer : public Renderer {
 public:
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  // Sets both widths.
  void SetWidth(float width) { startWidth_ = endWidth_ = width; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }

  Bounds bounds() const override;
  void Draw(DrawContext& context) const override;
  // Fields of Renderer, and "width", "startWidth", "endWidth", "widthMultiplier", "color",
  // "startColor", "endColor".
  void Deserialize(const Fields& fields) override;

 protected:
  StripRenderer() = default;
  // The strip's points in world space, start first.
  virtual std::vector<Vec3> WorldPoints() const = 0;

 private:
  float startWidth_ = 0.1f, endWidth_ = 0.1f, widthMultiplier_ = 1.0f;
  Color startColor_ = Color::White(), endColor_ = Color::White();
};

}  // namespace engine
