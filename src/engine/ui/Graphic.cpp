#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  if (!rect_) rect_ = GetComponent<RectTransform>();
  return rect_.Get();
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

void Graphic::Deserialize(const Fields& fields) {
  fields.Read("color", color_);
  fields.Read("raycastTarget", raycastTarget_);
  std::string material;
  if (fields.Read("material", material)) material_ = std::make_shared<Material>(*Material::Shared(material));
}

}  // namespace engine
