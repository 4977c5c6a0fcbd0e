/*
 * Computes a rectangle from its parent's through anchors, pivot and size delta, and keeps the
 * transform's local position in step with it. Sizes come from rect(), which recurses up the
 * parents and is cached by the layout generation. Positions go through Sync, which first carries
 * the local position over to the parent's current rectangle, so methods that read or write an
 * anchored position call it beforehand. Shape changes pass through SetShape, which tells the
 * layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/io/JsonMath.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

const RectTransform* RectTransform::ParentRectTransform() const {
  const Transform* parent = transform()->parent();
  // The lookup is repeated when the parent differs or the handle is empty, so a parent without a
  // rectangle is asked again on each call and one added later is found.
  if (parent != parentRectOf_ || !parentRect_) {
    parentRectOf_ = parent;
    parentRect_ = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
  }
  return parentRect_.Get();
}

Rect RectTransform::ParentRect() const {
  const RectTransform* rt = ParentRectTransform();
  return rt ? rt->rect() : Rect{};
}

// The point between the anchors that the anchored position counts from, placed by the pivot. For a
// parent from x = -100 with width 200, anchors 0 and 0.5 and pivot 0.5, it is -100 + 200 * 0.25 =
// -50.
Vec2 RectTransform::AnchorReference(Rect parent) const {
  return parent.min() + Scale(parent.size(), anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_));
}

Rect RectTransform::rect() const {
  // Read far more often than anything changes: kept until the layout's inputs change.
  uint64_t now = LayoutRebuilder::Generation();
  if (rectAt_ == now) return rect_;
  // A parent 200 wide, anchors 0 and 1 and a size delta of -20 give a width of 180; with pivot 0.5
  // the rectangle then starts at x = -90.
  Vec2 size = Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  rectAt_ = now;
  return rect_;
}

void RectTransform::SetShape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
  // A group writes the same values again on each rebuild. Returning here keeps the generation
  // still, which would otherwise make all cached rectangles stale.
  if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && pivot == pivot_ && sizeDelta == sizeDelta_) return;
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  LayoutRebuilder::NoteChange();
}

void RectTransform::SetSizeDelta(Vec2 size) { SetShape(anchorMin_, anchorMax_, pivot_, size); }

void RectTransform::Sync() const {
  Rect parentRect = ParentRect();
  const void* parent = transform()->parent();
  if (!laidOut_ || parent != laidOutUnder_) {
    // A new parent: the object keeps where it is and is laid out against it from now on.
    laidOut_ = true;
    laidOutUnder_ = parent;
    laidOutIn_ = parentRect;
    return;
  }
  if (parentRect == laidOutIn_) return;
  Vec3 local = transform()->localPosition();
  // The offset is measured against the old parent rectangle and applied to the new one. If a
  // centred parent grows from 100 to 200 wide, a left anchor moves from -50 to -100, so a local x
  // of -30 (anchored 20) becomes -80.
  Vec2 anchored = local.xy() - AnchorReference(laidOutIn_);
  Vec2 moved = AnchorReference(parentRect) + anchored;
  transform()->SetLocalPosition({moved.x, moved.y, local.z});
  laidOutIn_ = parentRect;
}

void RectTransform::Awake() { Sync(); }

Vec2 RectTransform::anchoredPosition() const {
  // Without this, a position laid out in the old parent rectangle would be measured against the
  // new one.
  Sync();
  return transform()->localPosition().xy() - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // Brings the remembered parent rectangle up to date before writing; otherwise the next Sync
  // would shift the new position as if it were an old one.
  Sync();
  Vec3 local = transform()->localPosition();
  Vec2 p = AnchorReference(ParentRect()) + position;
  transform()->SetLocalPosition({p.x, p.y, local.z});
}

Vec3 RectTransform::anchoredPosition3D() const {
  Vec2 p = anchoredPosition();
  return {p.x, p.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
  SetAnchoredPosition(position.xy());
  // Read again because the call above has changed x and y.
  Vec3 local = transform()->localPosition();
  transform()->SetLocalPosition({local.x, local.y, position.z});
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
  // Taken before the shape changes, since the reference point depends on the anchors. Writing it
  // back afterwards moves the local position instead.
  Vec2 kept = anchoredPosition();
  SetShape(anchor, anchorMax_, pivot_, sizeDelta_);
  SetAnchoredPosition(kept);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
  Vec2 kept = anchoredPosition();
  SetShape(anchorMin_, anchor, pivot_, sizeDelta_);
  SetAnchoredPosition(kept);
}

void RectTransform::SetPivot(Vec2 pivot) {
  // The pivot also takes part in the reference point, so the same order applies.
  Vec2 kept = anchoredPosition();
  SetShape(anchorMin_, anchorMax_, pivot, sizeDelta_);
  SetAnchoredPosition(kept);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Scale(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Scale(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 offset) {
  Vec2 change = offset - offsetMin();
  Vec2 anchored = anchoredPosition();
  SetSizeDelta(sizeDelta_ - change);
  // Keeps the opposite corner in place. With size delta 100, pivot 0.5 and a change of 10, the
  // size delta becomes 90 and the position moves by 5, so the upper offset is still 5 + 45 = 50.
  SetAnchoredPosition(anchored + Scale(change, Vec2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Vec2 change = offset - offsetMax();
  Vec2 anchored = anchoredPosition();
  SetSizeDelta(sizeDelta_ + change);
  // Here the lower corner stays, so the position moves by the pivot's share of the change.
  SetAnchoredPosition(anchored + Scale(change, pivot_));
}

void RectTransform::SetAnchorsAndSize(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition) {
  SetShape(anchorMin, anchorMax, pivot_, sizeDelta);
  SetAnchoredPosition(anchoredPosition);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Vec2 parent = ParentRect().size(), span = anchorMax_ - anchorMin_;
  // The part of the size that the anchors already give. With a parent of 200 and a span of 0.5 it
  // is 100, so a wanted size of 150 needs a size delta of 50.
  float along = i == 0 ? parent.x * span.x : parent.y * span.y;
  Vec2 sizeDelta = sizeDelta_;
  (i == 0 ? sizeDelta.x : sizeDelta.y) = size - along;
  SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  bool horizontal = edge == Edge::Left || edge == Edge::Right;
  bool fromEnd = edge == Edge::Right || edge == Edge::Top;
  float anchor = fromEnd ? 1.0f : 0.0f;
  Vec2 lo = anchorMin_, hi = anchorMax_, sizeDelta = sizeDelta_, anchored = anchoredPosition();
  if (horizontal) {
    lo.x = hi.x = anchor;
    sizeDelta.x = size;
    // From the right edge the position is negative: inset 10, size 40 and pivot 0.5 give -10 - 20
    // = -30, and from the left edge +30.
    anchored.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  } else {
    lo.y = hi.y = anchor;
    sizeDelta.y = size;
    anchored.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  }
  SetAnchorsAndSize(lo, hi, sizeDelta, anchored);
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
  // The matrix holds the local position, so that has to follow the parent first.
  Sync();
  MapCorners(transform()->LocalToWorldMatrix(), rect(), corners);
}

Rect RectTransform::ScreenBox(const Camera* camera) const {
  return CornerBox([camera](Vec3 world) { return camera ? camera->WorldToScreenPoint(world).xy() : world.xy(); });
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const {
  Sync();
  Vec3 here = transform()->position();
  Vec3 world;
  if (!camera) {
    world = {screen.x, screen.y, here.z};
  } else {
    Vec3 forward = camera->transform()->TransformDirection({0, 0, 1});
    // The depth of the object's pivot along the camera's view direction, which sets how far out
    // the screen point is placed.
    float distance = Vec3::Dot(here - camera->transform()->position(), forward);
    world = camera->ScreenToWorldPoint({screen.x, screen.y, distance});
  }
  Vec3 p = transform()->InverseTransformPoint(world);
  // Coordinates that come out infinite or NaN are refused, and local is left as it was.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  local = p.xy();
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
  Vec2 local;
  return ScreenPointToLocalPoint(screen, camera, local) && rect().Contains(local);
}

// Can be called repeatedly: an existing rectangle is returned, and a null object gives null.
RectTransform* RectTransform::Ensure(GameObject* object) {
  if (!object) return nullptr;
  auto* rect = object->GetComponent<RectTransform>();
  return rect ? rect : object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::FieldRef(const Fields& fields, std::string_view name) { return Ensure(fields.ObjectRef(name)); }

void RectTransform::Deserialize(const Fields& fields) {
  // Starts from the current values, so that one SetShape call applies the fields together.
  Vec2 anchorMin = anchorMin_, anchorMax = anchorMax_, pivot = pivot_, sizeDelta = sizeDelta_;
  fields.Read("anchorMin", anchorMin);
  fields.Read("anchorMax", anchorMax);
  fields.Read("pivot", pivot);
  fields.Read("sizeDelta", sizeDelta);
  SetShape(anchorMin, anchorMax, pivot, sizeDelta);
  Vec2 anchored;
  // Comes after the shape, because the position is converted with the new anchors and pivot.
  if (fields.Read("anchoredPosition", anchored)) SetAnchoredPosition(anchored);
}

}  // namespace engine
