/*
 * Gives UI graphics their rectangle and canvas lookups, and passes changes of colour on to the
 * mesh modifiers of the same object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  // Looked up again only while the handle is empty.
  if (!rect_) rect_ = GetComponent<RectTransform>();
  return rect_.Get();
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

void Graphic::SetColor(Color color) {
  // An unchanged colour stops here, so the modifiers do not run for nothing.
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
  GameObject* object = gameObject();
  // Most graphics have no modifier: the common case asks once and allocates nothing.
  if (!object || !object->GetComponent<IMeshModifier>()) return;
  for (IMeshModifier* modifier : object->GetComponents<IMeshModifier>()) modifier->ModifyMesh(*this);
}

void Graphic::Deserialize(const Fields& fields) {
  fields.Read("color", color_);
  fields.Read("raycastTarget", raycastTarget_);
  std::string material;
  // Copied so that later changes to this graphic's material leave the shared one as it was.
  if (fields.Read("material", material)) material_ = std::make_shared<Material>(*Material::Shared(material));
}

}  // namespace engine
