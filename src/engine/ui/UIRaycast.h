#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;

// Pointer tests against the canvases: which raycast-target graphics lie under a screen point.
// A graphic counts when it is drawn, its raycastTarget flag is on, no canvas group above it
// blocks raycasts off, the point lies in its rectangle (edges included) and inside the masks
// (RectMask2D) above it, and its own filter accepts the point.
class UIRaycast {
 public:
  // The graphics under the point, topmost (last drawn) first.
  static std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
  static bool IsPointerOverUI(Vec2 screenPoint);
  // Over the first touch of this frame; false without touches.
  static bool IsPointerOverUI();
};

}  // namespace engine
