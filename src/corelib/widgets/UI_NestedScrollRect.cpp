/*
 * Passes the drag events it receives on to the other scroll view and, on each drag step, enables
 * one of the two views and disables the other by the direction of that step. Awake finds the view
 * on its own object and, unless the other is already set, walks up the parents to the first one
 * that has a scroll view.
 */
#include "corelib/widgets/UI_NestedScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace qb {

namespace {
// Degrees between the drag and straight up; 0 for no movement.
float AngleFromUp(engine::Vec2 delta) {
  // delta.y / length is the cosine of the angle: (0, 5) gives 1 and 0 degrees, (4, 0) gives 0 and
  // 90, (0, -2) gives -1 and 180. The clamp keeps a rounding error from taking acos out of its
  // domain, where it yields NaN.
  float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (length <= 0) return 0;
  return std::acos(std::clamp(delta.y / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
}
}  // namespace

engine::ScrollRect* UI_NestedScrollRect::anotherScrollRect() const { return anotherScrollRect_.Get(); }

void UI_NestedScrollRect::SetAnotherScrollRect(engine::ScrollRect* view) { anotherScrollRect_ = view; }

void UI_NestedScrollRect::Awake() {
  thisScrollRect_ = GetComponent<engine::ScrollRect>();
  if (anotherScrollRect_) return;
  for (engine::Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* view = t->gameObject()->GetComponent<engine::ScrollRect>()) {
      anotherScrollRect_ = view;
      return;
    }
}

void UI_NestedScrollRect::OnBeginDrag(engine::PointerEventData& data) {
  if (engine::ScrollRect* other = anotherScrollRect()) other->OnBeginDrag(data);
}

void UI_NestedScrollRect::OnDrag(engine::PointerEventData& data) {
  if (engine::ScrollRect* other = anotherScrollRect()) other->OnDrag(data);
  float angle = AngleFromUp(data.delta);
  bool sideways = angle > 45 && angle < 135;
  // With thisIsUpAndDown true, a sideways step gives true != true, so the own view is disabled and
  // the other enabled; a vertical step, or one without movement, does the reverse.
  EnableThis(sideways != thisIsUpAndDown);
}

void UI_NestedScrollRect::OnEndDrag(engine::PointerEventData& data) {
  engine::ScrollRect* other = anotherScrollRect();
  if (other) {
    other->OnEndDrag(data);
    other->SetEnabled(true);
  }
  if (engine::ScrollRect* own = thisScrollRect_.Get()) own->SetEnabled(true);
}

void UI_NestedScrollRect::EnableThis(bool thisOne) {
  if (engine::ScrollRect* own = thisScrollRect_.Get()) own->SetEnabled(thisOne);
  if (engine::ScrollRect* other = anotherScrollRect()) other->SetEnabled(!thisOne);
}

void UI_NestedScrollRect::Deserialize(const engine::Fields& fields) {
  fields.Read("thisIsUpAndDown", thisIsUpAndDown);
  if (fields.Has("anotherScrollRect")) anotherScrollRect_ = fields.ComponentRef<engine::ScrollRect>("anotherScrollRect");
}

}  // namespace qb
