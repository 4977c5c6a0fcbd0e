/*
 * Finds a graphic's rectangle and canvas through its object and reads its colour and raycast
 * fields.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/JsonMath.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

// Adds a RectTransform only where the object lacks one, so that rectTransform() has a result
// afterwards.
void Graphic::Awake() {
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::Deserialize(const Fields& fields) {
  fields.Read("color", color_);
  fields.Read("raycastTarget", raycastTarget_);
}

}  // namespace engine
