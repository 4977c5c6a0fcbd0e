#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue (0 and 1 by default) that the pointer sets by pressing
// or dragging along the slider. The fill rectangle spans from the start to the value (a filled
// image in it takes the value as its fill amount instead) and the handle stands at the value.
// Setting a new value runs the listeners at once, inside the setter.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); the listeners run when the value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as 0..1 between the ends.
  float normalizedValue() const;
  void SetNormalizedValue(float value);
  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  Event<float>& onValueChanged() { return onValueChanged_; }

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  // Drags start at once, without the threshold.
  void OnInitializePotentialDrag(PointerEventData& data) override;

  // Fields of Selectable, and "value", "minValue", "maxValue", "wholeNumbers", "direction"
  // ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"), "fillRect" and "handleRect"
  // (paths from the template root).
  void Deserialize(const Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  float ClampValue(float value) const;
  void UpdateVisuals();
  // Sets the value from a pointer position over the slider's area.
  void UpdateDrag(const PointerEventData& data);
  bool horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float value_ = 0, minValue_ = 0, maxValue_ = 1;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Event<float> onValueChanged_;
  Handle<RectTransform> fillRect_, handleRect_;
  // Where on the handle the press landed (handle units), so dragging keeps the grip.
  Vec2 handleGrip_;
};

}  // namespace engine
