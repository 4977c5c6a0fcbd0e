#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

// Space kept clear inside a rectangle, in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Base of the components that place their children: the active children with a rect transform,
// in sibling order, inside the padding, with the block aligned by childAlignment when it does
// not fill the rectangle. A group is also a layout element: its sizes are what its children
// need. Placed children get top-left anchors.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset padding);
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  RectTransform* rectTransform() const;
  // The children the group places.
  std::vector<RectTransform*> rectChildren() const;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  // Fields: "padding" { "left", "right", "top", "bottom" }, "childAlignment" ("UpperLeft" ...
  // "LowerRight").
  void Deserialize(const Fields& fields) override;
  // Before the scroll views read their content's size.
  int ExecutionOrder() const override { return -100; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Lays out the tree when this group is its root.
  void LateUpdate() override;

  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Where a block of the given size starts along the axis (from the left, or down from the top).
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1 along the axis (across from the left, down from the top).
  float GetAlignmentOnAxis(int axis) const;
  // Places a child along the axis at pos (from the left, or down from the top); with a size the
  // child is also sized. scale is the child's own scale when the group honours it.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scale = 1);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale);
  float PaddingAlong(int axis) const { return axis == 0 ? padding_.horizontal() : padding_.vertical(); }
  float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
  void SetDirty();

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
  uint64_t builtAt_ = ~uint64_t{0};  // the layout's generation at the last rebuild
};

}  // namespace engine
