#pragma once
#include <cstdint>

namespace engine {

class Component;
class GameObject;
class RectTransform;

// Runs the layout of a subtree: the element sizes bottom-up (through layout groups into their
// children), then the controllers top-down (a size fitter before the group on the same object),
// widths first, then heights.
//
// Layout groups and size fitters lay out their tree in their LateUpdate, from the topmost one
// that no enclosing group drives, in every frame in which something it reads may have changed;
// a layout newly enabled is laid out before the next drawing or pointer test too. Code that reads sizes right after a change rebuilds at
// once:
//   label->SetText(name);
//   LayoutRebuilder::ForceRebuildLayoutImmediate(label->rectTransform());
//   float w = LayoutUtility::GetPreferredWidth(label->rectTransform());
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Rebuilds the layout root above rect before the next drawing or pointer test.
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Rebuilds what was marked (drawing and pointer tests call this).
  static void RebuildMarked();
  // The topmost object above (or at) rect whose layout an enclosing group does not drive, among
  // the chain of layout groups and fitters; rect's own object when it has none.
  static RectTransform* LayoutRoot(RectTransform* rect);
  // Whether the object has an enabled layout group.
  static bool HasLayoutGroup(const GameObject* object);
  // A controller's frame step: rebuilds its object's layout when the object is a layout root,
  // this is the first of its controllers (one rebuild per object) and anything the layout reads
  // changed since builtAt (which it then updates).
  static void RebuildIfRoot(Component* controller, uint64_t& builtAt);

  // A layout input changed: a rectangle's shape, a text, a sprite. The widgets call this; a
  // layout element of another kind whose sizes change calls it too.
  static void NoteChange() { ++changes_; }
  // Changes whenever anything a layout reads may have changed: those notes, any transform's
  // values or parent, and which components are live.
  static uint64_t Generation();

 private:
  static inline uint64_t changes_ = 0;
};

}  // namespace engine
