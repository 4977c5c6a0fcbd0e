#pragma once
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// What the event system tells a handler about the one pointer (a finger, the left mouse
// button). Positions are screen pixels from the bottom-left, y up. The object fields are weak:
// an object destroyed during a gesture reads as none.
struct PointerEventData {
  enum class InputButton { Left, Right, Middle };

  Vec2 position;       // now
  Vec2 delta;          // since the last event of this pointer
  Vec2 pressPosition;  // where the pointer went down
  Vec2 scrollDelta;    // scroll events: wheel movement in screen pixels, y up
  InputButton button = InputButton::Left;
  int clickCount = 0;

  Handle<GameObject> pointerEnter;     // the object the pointer is over (the raycast hit)
  Handle<GameObject> pointerPress;     // the object that took the press (clicks go there)
  Handle<GameObject> rawPointerPress;  // the object hit by the press, handler or not
  Handle<GameObject> pointerDrag;      // the object that takes the drag
  bool eligibleForClick = false;       // still a click on release
  bool dragging = false;               // past the drag threshold
  // Set false by an IInitializePotentialDragHandler (a slider) to start dragging at once.
  bool useDragThreshold = true;
  // A handler may mark the event used; the event system ignores it, widgets read it.
  bool used = false;

  // The drag's main axis since the press: true when it runs more sideways than up or down.
  bool IsMostlyHorizontal() const {
    Vec2 moved = position - pressPosition;
    return std::abs(moved.x) > std::abs(moved.y);
  }
};

}  // namespace engine
