/*
 * Reduces the layout elements on one object to a single minimum, preferred and flexible size along
 * an axis, by offering each live element's values to one Pick per size.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Of the values the elements give (negative: none), the highest priority's, the largest among
// equal priorities.
struct Pick {
  float value;
  int priority = INT_MIN;
  // Offers of 50 at priority 0, then 30 and 40 at priority 1, end at 40; a negative value at
  // priority 2 changes nothing, not even the priority.
  void Offer(float v, int p) {
    if (v < 0) return;
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority) {
      value = std::max(value, v);
    }
  }
};
}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
  Pick min{0}, preferred{0}, flexible{0};
  if (rect) {
    for (const auto& c : rect->gameObject()->components()) {
      auto* e = FastCast<const ILayoutElement>(c.get());
      if (!e || !c->isActiveAndEnabled()) continue;
      int p = e->layoutPriority();
      min.Offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
      preferred.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
      flexible.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
    }
  }
  // A minimum of 80 with a preferred size of 50 reports 80 for both.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace engine
