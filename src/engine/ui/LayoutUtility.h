#pragma once

namespace engine {

class RectTransform;

// The layout sizes of an object from the ILayoutElement components on it (see there): 0 when
// none gives a value; the preferred size is never below the minimum. Axis 0 is horizontal, 1
// vertical.
class LayoutUtility {
 public:
  struct Sizes {
    float min, preferred, flexible;
  };
  // All three at once (what a layout group asks of each child).
  static Sizes GetSizes(const RectTransform* rect, int axis);
  static float GetMinSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).min; }
  static float GetPreferredSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).preferred; }
  static float GetFlexibleSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).flexible; }
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace engine
