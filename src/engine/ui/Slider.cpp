/*
 * Keeps a clamped value and converts between it, a 0..1 position along the slider, and anchors of
 * the fill and handle rectangles. Pointer input goes through UpdateDrag to SetNormalizedValue and
 * on to Set, which stores the value, updates the visuals and then runs the listeners. Changes of
 * range, rounding, direction or rectangles end in UpdateVisuals as well. Pressing the handle
 * stores a grip offset that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Accepts a minimum above the maximum by sorting the two. Rounding comes after clamping; halves go
// away from zero, so 3.5 becomes 4.
float Slider::ClampValue(float value) const {
  float v = Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool sendCallback) {
  float v = ClampValue(value);
  // Compared after clamping, so dragging on past an end does not run the listeners again.
  if (v == value_) return;
  value_ = v;
  // Done before the listeners run, so they find fill and handle already at the new value.
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(value_);
}

// An empty range gives 0 instead of dividing by zero. A reversed range works too: from 10 to 0,
// the value 7.5 gives -2.5 / -10 = 0.25.
float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(value)); }

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  // Needed although Set may have done it: Set returns early when the value stays the same, yet its
  // position moves with the range. The value 5 sits at 0.5 in 0..10 but at 0.25 in 0..20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int axis = horizontal() ? 0 : 1;
  float v = normalizedValue();
  if (RectTransform* fill = fillRect()) {
    auto* image = fill->GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      // The image takes the plain fraction, and neither its anchors nor reversed() come into it.
      image->SetFillAmount(v);
    } else {
      // Starts from the full parent and moves one edge. At 0.25 the fill spans 0 to 0.25 along the
      // axis, or 0.75 to 1 when reversed.
      Vec2 lo{0, 0}, hi{1, 1};
      if (reversed()) {
        (axis == 0 ? lo.x : lo.y) = 1 - v;
      } else {
        (axis == 0 ? hi.x : hi.y) = v;
      }
      fill->SetAnchorMin(lo);
      fill->SetAnchorMax(hi);
    }
  }
  if (RectTransform* handle = handleRect()) {
    float at = reversed() ? 1 - v : v;
    // Both anchors meet at the value along the axis, while across it the handle stays stretched
    // over its parent.
    Vec2 lo{0, 0}, hi{1, 1};
    (axis == 0 ? lo.x : lo.y) = at;
    (axis == 0 ? hi.x : hi.y) = at;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  // The area the handle moves in: the handle's parent, else the fill's, else the slider.
  RectTransform* area = GetComponent<RectTransform>();
  if (RectTransform* moved = handleRect() ? handleRect() : fillRect()) {
    Transform* parent = moved->transform()->parent();
    if (auto* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr) area = parentRect;
  }
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  Vec2 local;
  if (!area || !area->ScreenPointToLocalPoint(data.position, canvas ? canvas->eventCamera() : nullptr, local)) return;
  Rect r = area->rect();
  int axis = horizontal() ? 0 : 1;
  // Position along the area as a fraction: with r.x = -100, a width of 200 and the pointer at 50
  // without grip, it is 150 / 200 = 0.75.
  float along = axis == 0 ? (local.x - handleGrip_.x - r.x) / r.width : (local.y - handleGrip_.y - r.y) / r.height;
  // An area of zero size divides by zero; the value is then left alone.
  if (!std::isfinite(along)) return;
  along = Clamp01(along);
  SetNormalizedValue(reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& data) {
  // Runs first, so selection and pressed state are handled before the slider's own checks.
  Selectable::OnPointerDown(data);
  if (!IsActiveAndInteractable() || data.button != PointerEventData::InputButton::Left) return;
  // Drops the grip of the previous press, which would otherwise shift a press beside the handle.
  handleGrip_ = {};
  // Pressed on the handle: keep the grip, so the handle does not jump to the pointer.
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  RectTransform* handle = handleRect();
  Vec2 onHandle;
  if (handle && handle->ContainsScreenPoint(data.position, camera) && handle->ScreenPointToLocalPoint(data.position, camera, onHandle)) {
    // Measured from the handle's centre. The value does not change until a drag follows.
    handleGrip_ = onHandle - handle->rect().center();
    return;
  }
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsActiveAndInteractable() && data.button == PointerEventData::InputButton::Left) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a value stored raw by Deserialize into range, without running the listeners.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

// Stores the values as read, with no clamping against a half-read range. Unknown direction names
// mean LeftToRight.
void Slider::Deserialize(const Fields& fields) {
  Selectable::Deserialize(fields);
  fields.Read("minValue", minValue_);
  fields.Read("maxValue", maxValue_);
  fields.Read("wholeNumbers", wholeNumbers_);
  fields.Read("value", value_);
  std::string name;
  if (fields.Read("direction", name))
    direction_ = name == "RightToLeft"   ? Direction::RightToLeft
                 : name == "BottomToTop" ? Direction::BottomToTop
                 : name == "TopToBottom" ? Direction::TopToBottom
                                         : Direction::LeftToRight;
  if (fields.Has("fillRect")) fillRect_ = RectTransform::FieldRef(fields, "fillRect");
  if (fields.Has("handleRect")) handleRect_ = RectTransform::FieldRef(fields, "handleRect");
}

}  // namespace engine
