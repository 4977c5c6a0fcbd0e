#pragma once
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class RectTransform;

// Places the children in one row (horizontal) or one column (vertical) with spacing between.
// Along the row each child gets its minimum size, growing towards its preferred size as room
// allows, and any room left goes to the flexible children; across it a child fills the row up to
// its preferred size (or all of it when flexible). A child whose size is not controlled keeps
// its own size (childControlWidth/Height off) and counts it as its preferred size; force-expand
// makes every child flexible. With childScaleWidth/Height the children's own scale counts.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool expand);
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool expand);
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool control);
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool control);
  bool childScaleWidth() const { return useScale_[0]; }
  void SetChildScaleWidth(bool scale);
  bool childScaleHeight() const { return useScale_[1]; }
  void SetChildScaleHeight(bool scale);

  // Fields of LayoutGroup, and "spacing", "childForceExpandWidth", "childForceExpandHeight",
  // "childControlWidth", "childControlHeight", "childScaleWidth", "childScaleHeight".
  void Deserialize(const Fields& fields) override;

 protected:
  // Sums the children's sizes into the group's own (isVertical: the children stack along y).
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  LayoutUtility::Sizes GetChildSizes(const RectTransform* child, int axis) const;
  float ScaleOf(const RectTransform* child, int axis) const;

  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool useScale_[2] = {false, false};
};

// The children in one row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// The children in one column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
