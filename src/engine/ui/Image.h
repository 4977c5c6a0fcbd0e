#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// A sprite over its rectangle, tinted by its colour; without a sprite a plain rectangle of its
// colour. Simple stretches the sprite; sliced keeps the sprite's border (its nine-slice
// borders) at their size and stretches the edges and the centre (fillCenter off leaves the
// centre out); filled shows a part of the sprite given by fillAmount (0..1): a horizontal or
// vertical strip from the origin side, or a sector swept around a corner (radial 90), the middle
// of an edge (radial 180) or the centre (radial 360), clockwise or not. Origins:
//   horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
//   radial 90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
//   radial 180 and 360: 0 bottom, 1 left (360: right), 2 top, 3 right (360: left).
// Under the dissolve material a simple image breaks up as its "_Float" falls (Dissolve).
// An override sprite (a button's state sprite) shows in place of the sprite while set. Changes of
// the sprites and the type reach the layout.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // A material float that scrolls a simple image's picture vertically (its fraction of the
  // height; the picture wraps around).
  static constexpr std::string_view kScrollY = "_Y_New";

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  Type type() const { return type_; }
  void SetType(Type type);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { fillCenter_ = fill; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // Sprite pixels per canvas unit (the sprite's pixels per world unit over 100).
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixels (one canvas unit per sprite pixel at 100 pixels
  // per world unit).
  void SetNativeSize();

  // The sprite's size in canvas units is its preferred size; a sliced image needs its borders.
  float minWidth() const override;
  float preferredWidth() const override;
  float minHeight() const override;
  float preferredHeight() const override;

  void DrawGraphic(DrawContext& context, float groupAlpha) const override;
  // Fields of Graphic, and "sprite", "atlas" (default "Atlas/bubbles"), "preserveAspect",
  // "type" ("Simple", "Sliced", "Filled"), "fillCenter", "fillMethod" ("Horizontal",
  // "Vertical", "Radial90", "Radial180", "Radial360"), "fillOrigin", "fillAmount",
  // "fillClockwise".
  void Deserialize(const Fields& fields) override;

 private:
  // The sprite's page, or its grey copy under the grey material.
  const Bitmap* TextureOf(const Sprite& sprite) const;
  void DrawScrolled(DrawContext& context, const Mat4& m, Rect r, Color color, float offset) const;
  void DrawSimple(DrawContext& context, const Mat4& m, Rect r, Color color) const;
  // A simple picture under the dissolve material while its value is below 1.
  void DrawDissolved(DrawContext& context, const Mat4& m, Rect r, Color color) const;
  void DrawSliced(DrawContext& context, const Mat4& m, Rect r, Color color) const;
  void DrawFilled(DrawContext& context, const Mat4& m, Rect r, Color color) const;
  Rect AspectRect(Rect r) const;

  std::shared_ptr<Sprite> sprite_, overrideSprite_;
  bool spriteMissing_ = false;  // the template named a sprite that no atlas holds
  bool preserveAspect_ = false;
  Type type_ = Type::Simple;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
};

}  // namespace engine
