/*
 * Lays children out in one line, along the x axis (0) or the y axis (1); the same index picks the
 * width or height entry of the per-axis settings. CalcAlongAxis works out the group's totals, and
 * SetChildrenAlongAxis reads them back to share out the real size, so the first must run before
 * the second for the same axis. Both get child sizes from GetChildSizes, which keeps measuring and
 * placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float AlongAxis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  spacing_ = spacing;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool expand) {
  forceExpand_[0] = expand;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool expand) {
  forceExpand_[1] = expand;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool control) {
  control_[0] = control;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool control) {
  control_[1] = control;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool scale) {
  useScale_[0] = scale;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool scale) {
  useScale_[1] = scale;
  SetDirty();
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform* child, int axis) const {
  if (!useScale_[axis]) return 1;
  Vec3 s = child->transform()->localScale();
  return axis == 0 ? s.x : s.y;
}

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis) const {
  LayoutUtility::Sizes sizes{};
  if (control_[axis]) {
    sizes = LayoutUtility::GetSizes(child, axis);
  } else {
    float own = AlongAxis(child->rect().size(), axis);
    // An uncontrolled child has its current size as both minimum and preferred, so a lack of room
    // never shrinks its share.
    sizes = {own, own, 0};
  }
  // Raises the weight to at least 1 but keeps a larger one. For an uncontrolled child only the
  // cell around it grows, not the child.
  if (forceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding = PaddingAlong(axis);
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True on the axis the children are not stacked along: for a vertical group, axis 0 is across
  // and axis 1 is along. Across, the largest child decides; along, the sizes add up.
  bool across = isVertical != (axis == 1);
  std::vector<RectTransform*> children = rectChildren();
  for (RectTransform* child : children) {
    LayoutUtility::Sizes s = GetChildSizes(child, axis);
    float scale = ScaleOf(child, axis);
    if (across) {
      totalMin = std::max(totalMin, s.min * scale + padding);
      totalPreferred = std::max(totalPreferred, s.preferred * scale + padding);
      totalFlexible = std::max(totalFlexible, s.flexible);
    } else {
      totalMin += s.min * scale + spacing_;
      totalPreferred += s.preferred * scale + spacing_;
      totalFlexible += s.flexible;
    }
  }
  if (!across && !children.empty()) {
    // The loop added a spacing after each child, the last included. Three children of 50 with
    // spacing 10 and padding 20 come to 200, less 10 is 190.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  float size = AlongAxis(rt->rect().size(), axis);
  bool across = isVertical != (axis == 1);
  std::vector<RectTransform*> children = rectChildren();
  if (across) {
    float inner = size - PaddingAlong(axis);
    for (RectTransform* child : children) {
      LayoutUtility::Sizes s = GetChildSizes(child, axis);
      float scale = ScaleOf(child, axis);
      // With 200 inside the padding, a child of minimum 50 and preferred 120 gets 120, or the full
      // 200 if it is flexible. A minimum above 200 wins and overflows the group.
      float required = Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = GetStartOffset(axis, required * scale);
      if (control_[axis]) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        // The child keeps its own size and is shifted within its cell: a cell of 200, a child of
        // 100 and an alignment of 0.5 give an offset of 50.
        float inCell = (required - AlongAxis(child->rect().size(), axis)) * GetAlignmentOnAxis(axis);
        SetChildAlongAxis(child, axis, start + inCell, scale);
      }
    }
    return;
  }
  float pos = PaddingStart(axis);
  float totalMin = axis == 0 ? minWidth() : minHeight();
  float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  float perFlexible = 0;
  float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (totalFlexible == 0) {
      // The total includes the padding, which is taken off here to leave the size of the children
      // alone.
      pos = GetStartOffset(axis, totalPreferred - PaddingAlong(axis));
    } else {
      // A surplus of 60 over a total weight of 3 gives 20 per unit, so a child of weight 2 grows
      // by 40.
      perFlexible = surplus / totalFlexible;
    }
  }
  // Between the minimum and the preferred sizes as far as the room goes.
  float towardsPreferred = totalMin != totalPreferred ? Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0;
  for (RectTransform* child : children) {
    LayoutUtility::Sizes s = GetChildSizes(child, axis);
    float scale = ScaleOf(child, axis);
    // With totals of 100 minimum and 200 preferred in a size of 150, the fraction is 0.5, so a
    // child between 20 and 60 gets 40. The flexible part adds something only once the preferred
    // sizes all fit.
    float childSize = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * perFlexible;
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      float inCell = (childSize - AlongAxis(child->rect().size(), axis)) * GetAlignmentOnAxis(axis);
      SetChildAlongAxis(child, axis, pos + inCell, scale);
    }
    // Advances by the scaled size, matching the sums in CalcAlongAxis; otherwise scaled children
    // would overlap or leave gaps.
    pos += childSize * scale + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const Fields& fields) {
  LayoutGroup::Deserialize(fields);
  fields.Read("spacing", spacing_);
  fields.Read("childForceExpandWidth", forceExpand_[0]);
  fields.Read("childForceExpandHeight", forceExpand_[1]);
  fields.Read("childControlWidth", control_[0]);
  fields.Read("childControlHeight", control_[1]);
  fields.Read("childScaleWidth", useScale_[0]);
  fields.Read("childScaleHeight", useScale_[1]);
}

}  // namespace engine
