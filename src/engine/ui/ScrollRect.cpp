/*
 * Moves a content rectangle under a view in answer to drags, the wheel and its own momentum. The
 * drag handlers place the content relative to where the drag began, while LateUpdate measures the
 * drag's speed and, after release, turns it into a glide or a spring back. CalculateOffset
 * supplies the correction towards the edges for these paths, and SetContentAnchoredPosition keeps
 * them from moving an axis that is switched off. LateUpdate ends by comparing bounds and position
 * with the previous frame's to decide whether listeners are called, so moves made elsewhere are
 * reported as well.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged past the view by overStretch follows the finger: less and less.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretch < 0 ? -1.0f : 1.0f;
  // Approaches viewSize but stays below it. In a view of 200, a pull of 100 past the edge shows as
  // about 43.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 even for a long frame, so the spring cannot
  // blow up. From rest, 10 units away with smoothTime 0.1 and dt 0.02, x is 0.4, decay about 0.67,
  // and about 9.4 units remain.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((target - current > 0) == (output > target)) {  // passed the target: stop on it
    output = target;
    velocity = 0;
  }
  return output;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const { return viewport_ ? viewport_.Get() : GetComponent<RectTransform>(); }

Rect ScrollRect::viewBounds() const {
  RectTransform* view = viewRect();
  return view ? view->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
  RectTransform* view = viewRect();
  RectTransform* c = content();
  if (!view || !c) return {};
  // The corners go through world space into the view's space, so the content's own scale and
  // rotation are included.
  Mat4 toView = view->transform()->WorldToLocalMatrix();
  return c->CornerBox([&toView](Vec3 world) { return toView.MultiplyPoint(world).xy(); });
}

// The delta is a trial move measured from the content's current place; nothing is moved here. With
// a view from 0 to 200 and content from -50 to 250, a delta of 80 puts the left edge at 30, so the
// x offset is -30.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Rect c = contentBounds(), v = viewBounds();
  if (horizontal_) {
    float lo = c.x + delta.x, hi = c.x + c.width + delta.x;
    if (lo > v.x) {
      offset.x = v.x - lo;
    } else if (hi < v.x + v.width) {
      offset.x = v.x + v.width - hi;
    }
  }
  if (vertical_) {
    // Content shorter than the view rests at the top.
    float lo = c.y + delta.y, hi = c.y + c.height + delta.y;
    if (hi < v.y + v.height) {
      offset.y = v.y + v.height - hi;
    } else if (lo > v.y) {
      offset.y = v.y - lo;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  // Writes only on a real change, so content at rest is left untouched.
  if (position != now) c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedAlong(int axis) const {
  Rect c = contentBounds(), v = viewBounds();
  float hidden = Along(c.size(), axis) - Along(v.size(), axis);
  if (hidden <= 0) return axis == 0 ? 0.0f : 1.0f;
  // With a view from 0 to 200 and content from -50 to 250, 100 units are hidden and the result is
  // 50 / 100 = 0.5.
  return (Along(v.min(), axis) - Along(c.min(), axis)) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
  RectTransform* c = content();
  if (!c) return;
  Rect cb = contentBounds(), vb = viewBounds();
  float hidden = Along(cb.size(), axis) - Along(vb.size(), axis);
  if (hidden <= 0) return;
  // The inverse of NormalizedAlong: 0.5 with 100 units hidden wants the content's lower edge 50
  // before the view's. The difference can be added to the anchored position because content and
  // view share their units. The value is not clamped.
  float wantedMin = Along(vb.min(), axis) - value * hidden;
  Vec2 position = c->anchoredPosition();
  Along(position, axis) += wantedMin - Along(cb.min(), axis);
  c->SetAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedAlong(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedAlong(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedAlong(0, position.x);
  SetNormalizedAlong(1, position.y);
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vec2& local) const {
  RectTransform* view = viewRect();
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  // Fails without a view or when the screen point cannot be mapped, and the drag handlers then do
  // nothing. Without a canvas the camera passed is null.
  return view && view->ScreenPointToLocalPoint(data.position, canvas ? canvas->eventCamera() : nullptr, local);
}

bool ScrollRect::WantsDrag(const PointerEventData& data) const {
  if (horizontal_ && vertical_) return true;
  if (horizontal_) return data.IsMostlyHorizontal();
  if (vertical_) return !data.IsMostlyHorizontal();
  return false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  // Pressing on gliding content stops it, even if no drag follows.
  if (data.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left || !content() || !LocalCursor(data, pointerStartLocal_)) return;
  // Kept together with the cursor's start so that OnDrag works from the total movement and small
  // errors do not add up over the events.
  contentStartPosition_ = content()->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  Vec2 local;
  if (!dragging_ || !content() || !LocalCursor(data, local)) return;
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // CalculateOffset expects a move from the current place, while position is counted from the
  // drag's start, so the current position is subtracted.
  Vec2 offset = CalculateOffset(position - content()->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    Rect v = viewBounds();
    // Adding the offset put the content on the edge; this lets it out again by the damped amount.
    // Pulled 100 past the left edge of a 200 wide view, offset.x is -100 and the content ends
    // about 43 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  // The velocity is left alone, so LateUpdate carries on with the speed the drag had.
  if (data.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!content()) return;
  Vec2 delta = data.scrollDelta;
  // A one-way view scrolls along its way whichever wheel axis turned.
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  } else if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // The wheel turned away shows what lies above: the content moves down.
  Vec2 position = content()->anchoredPosition() - delta * scrollSensitivity_;
  // Elastic content may go past the edge here; LateUpdate springs it back.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content()->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  // Held content is neither sprung back nor glided, since OnDrag places it. The check on dt skips
  // frames in which no time passed.
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Along(velocity_, axis);
      if (!(axis == 0 ? horizontal_ : vertical_)) {
        speed = 0;
      } else if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0) {
        float& p = Along(position, axis);
        // The target is the edge itself, the current position plus the offset. The spring updates
        // the same velocity the glide uses, so content flung past an edge slows and returns
        // without a jump in speed.
        p = SmoothDamp(p, p + Along(offset, axis), speed, elasticity_, dt);
        if (std::fabs(speed) < 1) speed = 0;
      } else if (inertia_) {
        // The decay depends on time, not on the number of frames. At a rate of 0.135, a speed of
        // 1000 falls to about 961 after 0.02 s and to 135 after a second; below 1 it is cut to 0,
        // as the decay alone would take very long to end.
        speed *= std::pow(decelerationRate_, dt);
        if (std::fabs(speed) < 1) speed = 0;
        Along(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0 && hasPrevious_) {
    Vec2 moved = (c->anchoredPosition() - previousPosition_) / dt;
    // Blends towards the measured speed so that one uneven frame does not decide the fling. At dt
    // 0.02 a fifth of the gap is closed; from 0.1 s on, the measured speed is taken whole.
    velocity_ = Vec2::Lerp(velocity_, moved, std::min(1.0f, dt * 10));
  }
  Rect content = contentBounds(), view = viewBounds();
  Vec2 position = c->anchoredPosition();
  // The bounds are compared as well, so resizing the content or the view also raises the event.
  if (hasPrevious_ && (content != previousContent_ || view != previousView_ || position != previousPosition_))
    onValueChanged_.Invoke(normalizedPosition());
  previousContent_ = content;
  previousView_ = view;
  // Must follow the speed measurement above, which needs the previous frame's position.
  previousPosition_ = position;
  hasPrevious_ = true;
}

// The first frame after enabling only records its state, so movement made while disabled is
// neither reported nor taken for drag speed.
void ScrollRect::OnEnable() { hasPrevious_ = false; }

void ScrollRect::OnDisable() {
  // A drag cut off here does not resume on enabling; OnDrag ignores events until the next
  // OnBeginDrag.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Deserialize(const Fields& fields) {
  // An absent field keeps the reference already set.
  if (fields.Has("content")) content_ = RectTransform::FieldRef(fields, "content");
  if (fields.Has("viewport")) viewport_ = RectTransform::FieldRef(fields, "viewport");
  fields.Read("horizontal", horizontal_);
  fields.Read("vertical", vertical_);
  std::string name;
  if (fields.Read("movementType", name))
    movementType_ = name == "Unrestricted" ? MovementType::Unrestricted
                    : name == "Clamped"    ? MovementType::Clamped
                                           : MovementType::Elastic;
  fields.Read("elasticity", elasticity_);
  fields.Read("inertia", inertia_);
  fields.Read("decelerationRate", decelerationRate_);
  fields.Read("scrollSensitivity", scrollSensitivity_);
}

}  // namespace engine
