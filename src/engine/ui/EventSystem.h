#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the frame's input into UI events for the components under the pointer (EventHandlers.h):
// one pointer (the first touch, or the left mouse button), enter and exit, down and up, click,
// drag begin, move and end past a threshold, the mouse wheel (scroll) and the submit key
// (Return, to the selected object). Hits come from UIRaycast: the topmost raycast target under
// the pointer, inside the masks above it.
//
// A press goes down on the nearest object (from the hit upwards) with a down handler; a release
// over the object that took the press clicks it. A press that moves past pixelDragThreshold
// becomes a drag and clicks nothing. Pressing elsewhere than on the selected object deselects it.
//
// One event system serves a run: current() is the latest enabled one. Put one in a scene (or
// call Ensure) for the UI to take input; it steps in its Update, early in the frame, so the
// widgets' own updates see the frame's events.
class EventSystem : public Component {
 public:
  // The latest enabled event system; nullptr when none.
  static EventSystem* current();
  // current(), else a new persistent object "EventSystem" with one.
  static EventSystem* Ensure();

  // Screen pixels the pointer must move from the press before a drag begins (default 10).
  float pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(float pixels) { pixelDragThreshold_ = pixels; }

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler);
  // nothing when it is already selected. nullptr clears the selection.
  void SetSelectedGameObject(GameObject* selected);

  // Whether the pointer is down over a UI raycast target now.
  bool IsPointerOverGameObject() const;
  // The pointer as the last events saw it.
  const PointerEventData& pointer() const { return pointer_; }

  // One frame of input: Update calls it.
  void Process();

  // Fields: "pixelDragThreshold".
  void Deserialize(const Fields& fields) override;
  // After the canvases have laid themselves out, before the widgets' updates.
  int ExecutionOrder() const override { return -20000; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Process(); }

 private:
  void Press(Vec2 position, GameObject* hit);
  void Move(Vec2 position, GameObject* hit);
  void Release(GameObject* hit);
  void BeginDrag();
  // Ends a press in progress without a click (the system is disabled mid-gesture).
  void Cancel();
  // Sends exits to the objects the pointer left and enters to those it reached.
  void EnterAndExit(GameObject* hit);
  void Scroll();
  void Submit();

  float pixelDragThreshold_ = 10;
  PointerEventData pointer_;
  bool pressed_ = false;
  Handle<GameObject> selected_;
};

}  // namespace engine
