/*
 * Holds what components that place their children share: finding the children, keeping the
 * measured sizes per axis, and turning a position along an axis into a child's anchors, size and
 * anchored position. In the per-axis arrays, index 0 is horizontal and 1 vertical. A setter or
 * enabling marks the tree through SetDirty, while LateUpdate offers the group to LayoutRebuilder,
 * which rebuilds only from a root.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->activeInHierarchy()) continue;
    if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

void LayoutGroup::SetPadding(RectOffset padding) {
  padding_ = padding;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  childAlignment_ = alignment;
  SetDirty();
}

void LayoutGroup::SetDirty() {
  // A group that is not live marks nothing, because OnEnable marks it once it is.
  if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

// Reads the alignment's number as row * 3 + column. A value of 5 gives column 2, so 1 across, and
// row 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int i = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  RectTransform* rt = rectTransform();
  float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
  // With 200 available, 100 required and padding of 10 on both sides, the surplus is 80, so a
  // centred block starts at 10 + 40 = 50. A block that is too large gives a negative surplus, and
  // any alignment but the first then starts it before the padding.
  float surplus = available - (requiredSpaceWithoutPadding + PaddingAlong(axis));
  return PaddingStart(axis) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scale) {
  SetChildAlongAxis(child, axis, pos, axis == 0 ? child->rect().width : child->rect().height, scale);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) {
  // Top-left anchors: x counts from the left edge, y down from the top edge.
  Vec2 lo = child->anchorMin(), hi = child->anchorMax(), sizeDelta = child->sizeDelta();
  Vec2 anchored = child->anchoredPosition();
  if (axis == 0) {
    lo.x = hi.x = 0;
    sizeDelta.x = size;
    // The anchored position is the pivot's, so the part of the child before its pivot is added,
    // scaled. With pos 10, size 40, pivot 0.5 and scale 1 it is 30. The size delta itself stays
    // unscaled.
    anchored.x = pos + size * child->pivot().x * scale;
  } else {
    lo.y = hi.y = 1;
    sizeDelta.y = size;
    // Local y points up while pos counts down, hence the signs; the part above the pivot is 1 -
    // pivot.
    anchored.y = -pos - size * (1 - child->pivot().y) * scale;
  }
  child->SetAnchorsAndSize(lo, hi, sizeDelta, anchored);
}

void LayoutGroup::Awake() { RectTransform::Ensure(gameObject()); }

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() {
  // The enclosing layout, if any, lays this one out as a plain child now.
  if (Transform* parent = transform()->parent())
    if (auto* rect = parent->gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::LateUpdate() { LayoutRebuilder::RebuildIfRoot(this, builtAt_); }

void LayoutGroup::Deserialize(const Fields& fields) {
  if (fields.Has("padding")) {
    Fields padding(fields.Json().at("padding"), nullptr);
    padding.Read("left", padding_.left);
    padding.Read("right", padding_.right);
    padding.Read("top", padding_.top);
    padding.Read("bottom", padding_.bottom);
  }
  std::string name;
  // The current alignment is passed along as the fallback for the lookup.
  if (fields.Read("childAlignment", name)) childAlignment_ = TextLayout::AnchorNamed(name, childAlignment_);
}

}  // namespace engine
