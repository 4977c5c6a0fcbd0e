#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const { return GetComponent<RectTransform>(); }

void RectMask2D::Awake() { RectTransform::Ensure(gameObject()); }

Rect RectMask2D::ScreenRect(const Camera* camera) const {
  auto* rt = rectTransform();
  if (!rt) return {};
  Vec3 corners[4];
  rt->GetWorldCorners(corners);
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec3 corner : corners) {
    Vec2 p = camera ? camera->WorldToScreenPoint(corner).xy() : corner.xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
