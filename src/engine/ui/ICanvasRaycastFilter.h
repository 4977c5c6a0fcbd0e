#pragma once
#include "engine/core/Math.h"

namespace engine {

class Camera;

// A component beside a graphic that can let pointer tests pass through it: false at a screen
// point means the graphic is not hit there, and the point reaches what lies beneath.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
