#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// The event kinds a component can take from the event system: a component implements the
// handler of each kind it wants, and receives the event while it is active and enabled. A
// pointer event goes to the object under the pointer or, when that object has no handler of
// the kind, to its nearest ancestor that has one (every handler of that kind on that object).

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press released over the object that took it, not turned into a drag.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

// At the press, to the object that may take a drag (it can switch the threshold off).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

// Drags start once the pointer has moved past the event system's threshold from the press.
// The drag goes to the nearest object, from the one pressed upwards, with a drag handler that
// wants it: a scroll view does not want a drag along an axis it cannot scroll, so that drag
// passes to an enclosing scroll view. When none wants it, the nearest takes it.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
  // Asked when the drag begins (the data holds the press and the position past the threshold).
  virtual bool WantsDrag(const PointerEventData& /*data*/) const { return true; }
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The mouse wheel over the object.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

// The submit key (Return) while the object is selected.
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(PointerEventData& data) = 0;
};

// The object became, or stopped being, the event system's selected object.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(PointerEventData& data) = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEventData& data) = 0;
};

}  // namespace engine
