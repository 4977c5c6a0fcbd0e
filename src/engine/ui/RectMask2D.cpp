/*
 * Ensures the mask's object has a rectangle on Awake and reads the clip box from it, falling back
 * to a default Rect when there is none.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const { return GetComponent<RectTransform>(); }

void RectMask2D::Awake() { RectTransform::Ensure(gameObject()); }

Rect RectMask2D::ScreenRect(const Camera* camera) const {
  auto* rt = rectTransform();
  return rt ? rt->ScreenBox(camera) : Rect{};
}

}  // namespace engine
