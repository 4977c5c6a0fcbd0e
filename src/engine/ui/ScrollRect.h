#pragma once
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A view over a content rectangle larger than it: a drag moves the content (horizontally,
// vertically or both), and released content glides on with inertia and is pulled back inside
// (elastic), stopped at the edges (clamped) or left where it is (unrestricted). The view is the
// viewport's rectangle (the scroll rect's own when no viewport is set). The normalized position
// is 0 at the left and bottom ends of the content and 1 at the right and top. The value-changed
// listeners get the normalized position whenever the content moved in a frame. Velocities and
// the glide use real time, so they run when the game is paused. The content is a child of the
// view, so the two share their units.
//
// A drag mostly along an axis the view does not scroll is left to an enclosing scroll view: a
// vertical list inside a horizontal pager keeps vertical drags and hands sideways ones on.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  // How fast elastic content springs back: about the seconds it takes.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float elasticity) { elasticity_ = elasticity; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  // The share of its speed a gliding content keeps after one second.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  // Canvas units per screen pixel of mouse wheel.
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }

  // Canvas units per second.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 position);
  // Content no wider (taller) than the view rests at the left (top): 0 across, 1 up and down.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  Event<Vec2>& onValueChanged() { return onValueChanged_; }

  // The content's and the view's rectangles in the view's local space.
  Rect contentBounds() const;
  Rect viewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  // Only drags along an axis it scrolls.
  bool WantsDrag(const PointerEventData& data) const override;

  // Fields: "content" and "viewport" (paths from the template root), "horizontal", "vertical",
  // "movementType" ("Unrestricted", "Elastic", "Clamped"), "elasticity", "inertia",
  // "decelerationRate", "scrollSensitivity".
  void Deserialize(const Fields& fields) override;
  // After the layout groups have sized the content.
  int ExecutionOrder() const override { return 100; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The glide, the spring back and the value-changed event.
  void LateUpdate() override;

 private:
  RectTransform* viewRect() const;
  // How far the content must move to sit inside the view, were it moved by delta.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void SetNormalizedAlong(int axis, float value);
  float NormalizedAlong(int axis) const;
  bool LocalCursor(const PointerEventData& data, Vec2& local) const;

  Handle<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;
  Event<Vec2> onValueChanged_;

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_, contentStartPosition_;
  Vec2 previousPosition_;
  Rect previousContent_, previousView_;
  bool hasPrevious_ = false;
};

}  // namespace engine
