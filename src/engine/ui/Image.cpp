#include "engine/ui/Image.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  auto* rt = rectTransform();
  if (!sprite_ || !rt) return;
  float canvasUnitsPerPixel = 100.0f / sprite_->pixelsPerUnit();
  rt->SetSizeDelta({sprite_->rect().width * canvasUnitsPerPixel, sprite_->rect().height * canvasUnitsPerPixel});
}

void Image::DrawGraphic(DrawContext& context, float groupAlpha) const {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (preserveAspect_ && sprite_ && sprite_->rect().height > 0 && r.height > 0) {
    float aspect = static_cast<float>(sprite_->rect().width) / static_cast<float>(sprite_->rect().height);
    Vec2 size = r.width / r.height > aspect ? Vec2{r.height * aspect, r.height} : Vec2{r.width, r.width / aspect};
    r = {r.center().x - size.x / 2, r.center().y - size.y / 2, size.x, size.y};
  }
  Mat4 m = transform()->LocalToWorldMatrix();
  if (sprite_) {
    context.AddRect(m, r, sprite_->uvTopLeft(), sprite_->uvBottomRight(), sprite_->texture().get(),
                    ColorWithAlpha(groupAlpha));
  } else {
    context.AddRect(m, r, {0, 0}, {1, 1}, nullptr, ColorWithAlpha(groupAlpha));
  }
}

void Image::Deserialize(const Fields& fields) {
  Graphic::Deserialize(fields);
  SpriteAtlas::ReadField(fields, sprite_);
  fields.Read("preserveAspect", preserveAspect_);
}

}  // namespace engine
