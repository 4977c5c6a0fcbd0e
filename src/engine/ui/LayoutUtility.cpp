#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The value of the highest-priority elements that give one (the largest of those), else
// fallback.
template <typename Get>
float Property(const RectTransform* rect, Get get, float fallback) {
  if (!rect) return fallback;
  float best = fallback;
  int priority = INT_MIN;
  for (const auto& c : rect->gameObject()->components()) {
    auto* element = dynamic_cast<const ILayoutElement*>(c.get());
    if (!element || !c->isActiveAndEnabled()) continue;
    float value = get(*element);
    if (value < 0) continue;
    int p = element->layoutPriority();
    if (p > priority) {
      priority = p;
      best = value;
    } else if (p == priority) {
      best = std::max(best, value);
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                              : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace engine
