#pragma once
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

// Nine-slice borders in a sprite's pixels, measured inwards from each edge: the corners keep
// their size when the sprite is stretched, the edges stretch along one axis, the centre along
// both. All zero: not sliceable.
struct SpriteBorder {
  int left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

// A named picture: a rectangle of pixels on an atlas page, a pivot, a scale to world units and
// slice borders. Sprites are shared and immutable; renderers hold them by pointer (none draws
// nothing).
class Sprite {
 public:
  using Border = SpriteBorder;

  // Borders are clamped to the rectangle: no side below zero, opposite sides never overlap.
  // A placeholder is a picture generated to stand in for art that does not exist yet: drawing one
  // is counted (SpriteDrawTally), so that no screen a player reaches shows one unnoticed.
  Sprite(std::string name, std::shared_ptr<Bitmap> texture, RectInt rect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100.0f, Border border = {}, bool placeholder = false);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Bitmap>& texture() const { return texture_; }
  // Pixels on the page, y down from the page's top row.
  RectInt rect() const { return rect_; }
  // Normalised, from the bottom-left corner: (0.5, 0.5) is the centre.
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const Border& border() const { return border_; }
  bool HasBorder() const { return !border_.IsZero(); }
  bool placeholder() const { return placeholder_; }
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
  Border border_;
  bool placeholder_;
};

}  // namespace engine
