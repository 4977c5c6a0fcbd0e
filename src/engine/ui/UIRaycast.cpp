/*
 * Finds the graphics under a screen point by gathering the scene's drawables afresh, rejecting
 * those that fail a test, and sorting the rest by draw order. Nothing is kept between calls, so
 * each query, including the yes/no ones, pays for a full gather.
 */
#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SceneDrawables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Graphic*> UIRaycast::RaycastAll(Vec2 screenPoint) {
  SceneDrawables scene;
  scene.Gather();
  std::vector<std::pair<SortKey, Graphic*>> hits;
  for (const auto& item : scene.graphics) {
    Graphic* g = item.graphic;
    if (!g->raycastTarget() || !item.blocksRaycasts) continue;
    if (item.clipped && !item.clip.Contains(screenPoint)) continue;
    // The canvas's event camera serves the rectangle test, both filters and the sort key, so they
    // agree on one projection.
    Camera* camera = item.root->eventCamera();
    RectTransform* rect = g->rectTransform();
    if (!rect || !rect->ContainsScreenPoint(screenPoint, camera)) continue;
    if (!g->IsRaycastLocationValid(screenPoint, camera)) continue;
    // A filter component on the same object can still veto the hit after the graphic's own test
    // has passed.
    if (auto* filter = g->GetComponent<ICanvasRaycastFilter>(); filter && !filter->IsRaycastLocationValid(screenPoint, camera)) continue;
    hits.push_back({SceneDrawables::KeyOf(item, camera), g});
  }
  // The operands are swapped to put the last drawn first; equal keys keep the gathering order.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return b.first.DrawsBefore(a.first); });
  std::vector<Graphic*> out;
  for (const auto& h : hits) out.push_back(h.second);
  return out;
}

bool UIRaycast::IsPointerOverUI(Vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

// The count is checked first, so GetTouch(0) is not called without a touch.
bool UIRaycast::IsPointerOverUI() { return Input::touchCount() > 0 && IsPointerOverUI(Input::GetTouch(0).position); }

}  // namespace engine
