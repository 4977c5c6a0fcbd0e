/*
 * Decides when a tree of rectangles needs layout and runs the passes over it. MarkLayoutForRebuild
 * queues a root in a static list that RebuildMarked empties, while RebuildIfRoot is called by a
 * controller in its frame step and compares Generation with the value kept by that controller.
 * Both end in ForceRebuildLayoutImmediate, which measures and then places, once per axis.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The handles are weak, so a rectangle destroyed after it was marked reads as null.
std::vector<Handle<RectTransform>>& Marked() {
  static std::vector<Handle<RectTransform>> marked;
  return marked;
}

RectTransform* RectOf(const Transform* t) { return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr; }

template <typename T, typename Call>
void ForEachEnabled(const GameObject* object, Call&& call) {
  for (const auto& c : object->components())
    if (auto* t = FastCast<T>(c.get()); t && c->isActiveAndEnabled()) call(t);
}

// The element sizes bottom-up: a group's children before the group (only groups look into
// their children).
void CalculateInputs(RectTransform* rect, bool horizontal) {
  GameObject* object = rect->gameObject();
  if (!object->activeInHierarchy()) return;
  // The children come first because a group's own sizes are computed from theirs. Without an
  // enabled group the walk ends here.
  if (LayoutRebuilder::HasLayoutGroup(object))
    for (Transform* child : rect->transform()->children())
      if (RectTransform* r = RectOf(child)) CalculateInputs(r, horizontal);
  ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement* e) {
    if (horizontal) {
      e->CalculateLayoutInputHorizontal();
    } else {
      e->CalculateLayoutInputVertical();
    }
  });
}

// The controllers top-down: a fitter (which sizes the object itself) before a group (which
// places its children), then the children of a group.
void Control(RectTransform* rect, bool horizontal) {
  GameObject* object = rect->gameObject();
  if (!object->activeInHierarchy()) return;
  auto apply = [&](ILayoutController* c) {
    if (horizontal) {
      c->SetLayoutHorizontal();
    } else {
      c->SetLayoutVertical();
    }
  };
  ForEachEnabled<ILayoutController>(object, [&](ILayoutController* c) {
    // Groups are left out here and applied below, so that they place children inside a size the
    // fitter has already set.
    if (!dynamic_cast<LayoutGroup*>(c)) apply(c);
  });
  ForEachEnabled<LayoutGroup>(object, [&](LayoutGroup* g) { apply(g); });
  if (LayoutRebuilder::HasLayoutGroup(object))
    for (Transform* child : rect->transform()->children())
      if (RectTransform* r = RectOf(child)) Control(r, horizontal);
}
}  // namespace

bool LayoutRebuilder::HasLayoutGroup(const GameObject* object) {
  bool found = false;
  if (object) ForEachEnabled<LayoutGroup>(object, [&](LayoutGroup*) { found = true; });
  return found;
}

// Climbs only while the direct parent has an enabled group. A plain object in between ends the
// chain, even if a group sits above it.
RectTransform* LayoutRebuilder::LayoutRoot(RectTransform* rect) {
  RectTransform* root = rect;
  for (RectTransform* r = rect; r;) {
    RectTransform* parent = RectOf(r->transform()->parent());
    if (!parent || !HasLayoutGroup(parent->gameObject())) break;
    root = r = parent;
  }
  return root;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return;
  // The order matters: the widths are final before the heights are measured, so an element whose
  // height depends on its width reads the new one.
  CalculateInputs(rect, true);
  Control(rect, true);
  CalculateInputs(rect, false);
  Control(rect, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect) return;
  // Noted even when the root is already queued, so that cached rectangles and the controllers'
  // frame checks see the change.
  NoteChange();
  RectTransform* root = LayoutRoot(rect);
  for (const Handle<RectTransform>& h : Marked())
    if (h == root) return;
  Marked().emplace_back(root);
}

void LayoutRebuilder::RebuildMarked() {
  if (Marked().empty()) return;
  std::vector<Handle<RectTransform>> marked;
  // The list is taken over before the loop, so a mark made during a rebuild goes into the fresh
  // list and waits for the next call instead of disturbing the iteration.
  marked.swap(Marked());
  for (const Handle<RectTransform>& h : marked) ForceRebuildLayoutImmediate(h.Get());
}

uint64_t LayoutRebuilder::Generation() { return changes_ + Transform::changeCount() + Component::stateChangeCount(); }

void LayoutRebuilder::RebuildIfRoot(Component* controller, uint64_t& builtAt) {
  GameObject* object = controller->gameObject();
  // One rebuild per object: by its first controller.
  ILayoutController* first = nullptr;
  ForEachEnabled<ILayoutController>(object, [&](ILayoutController* c) {
    if (!first) first = c;
  });
  // The cast brings both pointers to the same base type, since a component and its controller
  // interface may have different addresses.
  if (first != dynamic_cast<ILayoutController*>(controller)) return;
  auto* rect = object->GetComponent<RectTransform>();
  if (!rect || LayoutRoot(rect) != rect || Generation() == builtAt) return;
  ForceRebuildLayoutImmediate(rect);
  // Read after the rebuild, because placing children moves the counters itself. A value taken
  // before would make the layout look stale again in the next frame.
  builtAt = Generation();
}

}  // namespace engine
