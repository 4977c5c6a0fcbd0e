#pragma once
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

// A named picture: a rectangle of pixels on an atlas page, a pivot and a scale to world units.
// Sprites are shared and immutable; renderers hold them by pointer (none draws nothing).
class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<Bitmap> texture, RectInt rect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100.0f);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Bitmap>& texture() const { return texture_; }
  // Pixels on the page, y down from the page's top row.
  RectInt rect() const { return rect_; }
  // Normalised, from the bottom-left corner: (0.5, 0.5) is the centre.
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units.
  Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // The sprite's rectangle in its own space (world units, the pivot at the origin).
  Rect localRect() const;
  // Texture coordinates of the top-left and bottom-right corners (0..1 over the page).
  Vec2 uvTopLeft() const;
  Vec2 uvBottomRight() const;

 private:
  std::string name_;
  std::shared_ptr<Bitmap> texture_;
  RectInt rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
