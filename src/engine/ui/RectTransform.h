#pragma once
#include <algorithm>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;

// The layout rectangle of a UI object, added beside its Transform. Its rectangle follows the
// parent's rectangle through anchors (normalised points of the parent's rectangle), a pivot
// (normalised point of its own rectangle that sits at the object's local position) and a size
// delta (its size beyond the anchors' span). The transform's local position is the truth: the
// anchored position is read from it, and when the parent's rectangle changes size the local
// position moves so that the anchored position is kept. Canvas units: one world unit is 100.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor);
  Vec2 pivot() const { return pivot_; }
  // Anchors and pivot change with the anchored position kept.
  void SetPivot(Vec2 pivot);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size);

  // The pivot's position relative to the anchors' reference point.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vec3 position);
  // The lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // Sets anchors, size delta and anchored position at once (what a layout group does to each
  // child), without keeping the anchored position through the anchor change.
  void SetAnchorsAndSize(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition);
  // Sets the size along one axis whatever the anchors span, the pivot kept in place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of the parent's and places it inset from that edge with
  // the given size along the edge's axis (the other axis is left alone).
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  // The corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 (&corners)[4]) const;
  // The upright box around the corners taken through a mapping of world points to 2D (a
  // camera's screen, another rectangle's local space).
  template <typename Map>
  Rect CornerBox(Map map) const {
    Vec3 corners[4];
    GetWorldCorners(corners);
    Vec2 lo = map(corners[0]), hi = lo;
    for (const Vec3& corner : corners) {
      Vec2 p = map(corner);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // The box on the screen (pixels from the bottom-left) as the camera sees the rectangle (none:
  // an overlay canvas, whose world is the screen).
  Rect ScreenBox(const Camera* camera) const;
  // A screen point taken onto the rectangle's plane, in its local space; camera none means an
  // overlay canvas (world is screen pixels). False when the point cannot be taken there.
  bool ScreenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;

  // Re-applies the anchoring after a change of the parent's rectangle (drawing and hit tests do
  // this top-down every frame; reading values does it too).
  void Sync() const;

  // The object's rectangle, added when it has none yet (UI components add it with themselves).
  static RectTransform* Ensure(GameObject* object);
  // A template's reference to an object's rectangle (a path from the template root, see
  // Fields::ObjectRef): the object gets one when its template lists none.
  static RectTransform* FieldRef(const Fields& fields, std::string_view name);

  // Fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta".
  void Deserialize(const Fields& fields) override;

 protected:
  void Awake() override;

 private:
  // The parent's rectangle component, looked up again only when the parent changed or lost it.
  const RectTransform* ParentRectTransform() const;
  Rect ParentRect() const;
  Vec2 AnchorReference(Rect parent) const;
  // Every change of the shape goes through here, so that the layout hears of it.
  void SetShape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta);

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
  // The parent rectangle the local position was last laid out against.
  mutable Rect laidOutIn_;
  mutable const void* laidOutUnder_ = nullptr;
  mutable bool laidOut_ = false;
  mutable Handle<const RectTransform> parentRect_;
  mutable Rect rect_;
  mutable uint64_t rectAt_ = ~uint64_t{0};
  mutable const Transform* parentRectOf_ = nullptr;
};

}  // namespace engine
