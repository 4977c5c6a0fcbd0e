/*
 * Carries one pointer gesture at a time from touch 0: Press opens it, Move updates it and may turn
 * it into a drag, Release closes it, and Cancel closes it early. All of them work on pointer_, the
 * record passed to the handlers, so its fields are set before the event that reports them. A
 * handler may change the selection or disable this system during a send, so some steps check the
 * state again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

namespace {
Handle<EventSystem>& Current() {
  static Handle<EventSystem> current;
  return current;
}

GameObject* TopHit(Vec2 screenPoint) {
  std::vector<Graphic*> hits = UIRaycast::RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front()->gameObject();
}

GameObject* ParentOf(GameObject* object) {
  Transform* parent = object ? object->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* object) {
  for (GameObject* o = object; o; o = ParentOf(o))
    if (o == ancestor) return true;
  return false;
}
}  // namespace

EventSystem* EventSystem::current() { return Current().Get(); }

EventSystem* EventSystem::Ensure() {
  if (EventSystem* system = current()) return system;
  auto* object = GameObject::Create("EventSystem");
  GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() { Current() = this; }

void EventSystem::OnDisable() {
  Cancel();
  // Only the current system clears the handle: if A and then B were enabled, disabling A leaves B
  // current.
  if (Current() == this) Current().Reset();
}

bool EventSystem::IsPointerOverGameObject() const { return pressed_ && pointer_.pointerEnter; }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (selected_ == selected) return;
  GameObject* old = selected_.Get();
  // Stored before OnDeselect runs, so that handler already sees the new selection, and a nested
  // call made from it can be detected below.
  selected_ = selected;
  ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler* h) { h->OnDeselect(pointer_); });
  if (selected_ != selected) return;  // a deselect handler chose another
  ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler* h) { h->OnSelect(pointer_); });
}

void EventSystem::Process() {
  if (Input::touchCount() > 0) {
    Touch touch = Input::GetTouch(0);
    GameObject* hit = TopHit(touch.position);
    switch (touch.phase) {
      case TouchPhase::Began: Press(touch.position, hit); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // The last position is applied before the release: with a threshold of 10, a touch on a
        // draggable object that ends 12 pixels from its press starts a drag here, and so does not
        // click.
        Move(touch.position, hit);
        Release(hit);
        break;
      default: Move(touch.position, hit); break;
    }
  }
  Scroll();
  Submit();
}

// Moving from C in A/B/C to D in A/D sends exits to C and then B, and an enter to D; the shared
// ancestor A gets neither. A null hit exits the whole chain.
void EventSystem::EnterAndExit(GameObject* hit) {
  GameObject* old = pointer_.pointerEnter.Get();
  if (old == hit) return;
  // Exits from the old object up to (not into) the first ancestor the new one shares.
  for (GameObject* o = old; o && !IsAncestorOrSelf(o, hit); o = ParentOf(o))
    ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler* h) { h->OnPointerExit(pointer_); });
  // Changed between the two passes: exit handlers still see the old object here, enter handlers
  // the new one.
  pointer_.pointerEnter = hit;
  std::vector<GameObject*> entered;
  for (GameObject* o = hit; o && !IsAncestorOrSelf(o, old); o = ParentOf(o)) entered.push_back(o);
  for (auto it = entered.rbegin(); it != entered.rend(); ++it)
    ExecuteEvents::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler* h) { h->OnPointerEnter(pointer_); });
}

void EventSystem::Press(Vec2 position, GameObject* hit) {
  pressed_ = true;
  pointer_.position = pointer_.pressPosition = position;
  pointer_.delta = {};
  pointer_.eligibleForClick = true;
  pointer_.dragging = false;
  pointer_.useDragThreshold = true;
  pointer_.used = false;
  EnterAndExit(hit);
  // A press anywhere but on the selected object (or what it selects through) ends its selection.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);
  GameObject* press =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler* h) { h->OnPointerDown(pointer_); });
  // Without a down handler, the nearest click handler takes the press, so an object that handles
  // only clicks can still be clicked on release.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  pointer_.pointerPress = press;
  pointer_.rawPointerPress = hit;
  pointer_.clickCount = 1;
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  pointer_.pointerDrag = drag;
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(pointer_); });
}

void EventSystem::Move(Vec2 position, GameObject* hit) {
  if (!pressed_) return;
  // Needs the previous position, so it must come before the next line.
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  EnterAndExit(hit);
  if (!pointer_.pointerDrag) return;
  if (!pointer_.dragging) {
    float threshold = pointer_.useDragThreshold ? pixelDragThreshold_ : 0;
    Vec2 moved = position - pointer_.pressPosition;
    // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 and begins a
    // drag, while (6, 7) gives 85 and does not. The second test keeps a still finger from dragging
    // when the threshold is 0.
    if (moved.SqrLength() < threshold * threshold || moved.SqrLength() == 0) return;
    BeginDrag();
  }
  // Checked again because an OnBeginDrag handler may have disabled the system, which releases the
  // pointer.
  if (pointer_.dragging && pointer_.delta.SqrLength() > 0)
    ExecuteEvents::Execute<IDragHandler>(pointer_.pointerDrag.Get(), [&](IDragHandler* h) { h->OnDrag(pointer_); });
}

void EventSystem::BeginDrag() {
  // The drag goes to the nearest object, from the one under the press upwards, that wants it.
  GameObject* first = pointer_.pointerDrag.Get();
  // Remains the choice when no object up the chain wants the drag.
  GameObject* chosen = first;
  for (GameObject* o = first; o; o = ExecuteEvents::GetEventHandler<IDragHandler>(ParentOf(o))) {
    bool wants = false;
    for (const auto& c : o->components())
      if (auto* h = dynamic_cast<IDragHandler*>(c.get()); h && c->isActiveAndEnabled() && h->WantsDrag(pointer_)) wants = true;
    if (wants) {
      chosen = o;
      break;
    }
  }
  if (chosen != first) {
    pointer_.pointerDrag = chosen;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        chosen, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(pointer_); });
  }
  // A press that becomes a drag clicks nothing.
  pointer_.eligibleForClick = false;
  if (pointer_.pointerPress && pointer_.pointerPress != chosen) {
    ExecuteEvents::Execute<IPointerUpHandler>(pointer_.pointerPress.Get(), [&](IPointerUpHandler* h) { h->OnPointerUp(pointer_); });
    // Emptied so that Release does not send a second OnPointerUp.
    pointer_.pointerPress.Reset();
  }
  // Set before the send, so that a cancel from within OnBeginDrag still delivers OnEndDrag.
  pointer_.dragging = true;
  ExecuteEvents::Execute<IBeginDragHandler>(chosen, [&](IBeginDragHandler* h) { h->OnBeginDrag(pointer_); });
}

void EventSystem::Release(GameObject* hit) {
  GameObject* press = pointer_.pointerPress.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(pointer_); });
  // The object that took the press must itself be the nearest click handler under the release; if
  // a child took it and only the parent handles clicks, nothing is clicked.
  if (press && pointer_.eligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == press)
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(pointer_); });
  if (pointer_.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(pointer_.pointerDrag.Get(), [&](IEndDragHandler* h) { h->OnEndDrag(pointer_); });
  pointer_.pointerPress.Reset();
  pointer_.rawPointerPress.Reset();
  pointer_.pointerDrag.Reset();
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
  pressed_ = false;
  // A finger that lifts is over nothing any more.
  EnterAndExit(nullptr);
}

void EventSystem::Cancel() {
  if (!pressed_) return;
  pointer_.eligibleForClick = false;
  // Going through Release gives the handlers their up, end-drag and exit events, so they can leave
  // their pressed state.
  Release(nullptr);
}

void EventSystem::Scroll() {
  Vec2 delta = Input::mouseScrollDelta();
  if (delta.SqrLength() == 0) return;
  // A copy, because writing the wheel position into pointer_ would falsify the next delta that
  // Move computes during a touch.
  PointerEventData data = pointer_;
  data.position = Input::mouseScrollPosition();
  data.scrollDelta = delta;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(TopHit(data.position), [&](IScrollHandler* h) { h->OnScroll(data); });
}

void EventSystem::Submit() {
  if (!Input::GetKeyDown(KeyCode::Return) || !selected_) return;
  ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [&](ISubmitHandler* h) { h->OnSubmit(pointer_); });
}

void EventSystem::Deserialize(const Fields& fields) { fields.Read("pixelDragThreshold", pixelDragThreshold_); }

}  // namespace engine
