#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of what a canvas draws: a colour, a raycast-target flag for pointer tests and a
// rectangle (a RectTransform is added with the graphic when missing). It draws only under a
// canvas, in hierarchy order, with the alpha of the canvas groups above it.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color);
  // A colour multiplied in on top of color by the widgets (a button's state tint, a toggle's
  // fade), so that the game's own colour is kept; white by default.
  Color tintColor() const { return tint_; }
  void SetTintColor(Color tint) { tint_ = tint; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // An optional material of this graphic's own: its "_Color" tints what is drawn, the stencil
  // pair ("__UI__/__StencilWrite__" and "__UI__/__StencilMask__") cuts see-through holes into a
  // mask drawn after them, and the grey UI material (GreyBitmaps::kGreyMaterialName) draws
  // images in grey.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) the object; nullptr outside a canvas.
  Canvas* canvas() const;

  // A filter on pointer tests inside the rectangle: false lets the point through to what lies
  // beneath (a hole in a mask).
  virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/, const Camera* /*eventCamera*/) const { return true; }
  // Adds the graphic's geometry, its colour's alpha multiplied by groupAlpha.
  virtual void DrawGraphic(DrawContext& context, float groupAlpha) const = 0;

  // Tells the mesh modifiers on the object (IMeshModifier) that the drawn geometry changed.
  void SetVerticesDirty();

  // Fields: "color", "raycastTarget", "material" (a copy of the shared material of that name).
  void Deserialize(const Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override { SetVerticesDirty(); }
  // The drawn colour: the colour times the tint (and the material's), its alpha times groupAlpha.
  Color ColorWithAlpha(float groupAlpha) const {
    Color c = color_ * tint_;
    if (material_) c = c * material_->tint();
    return {c.r, c.g, c.b, c.a * groupAlpha};
  }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  std::shared_ptr<Material> material_;
  mutable Handle<RectTransform> rect_;  // looked up once
  bool raycastTarget_ = true;
};

}  // namespace engine
