#pragma once
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

namespace engine {

class Camera;
class RectTransform;

// Clips the UI below it to its rectangle: graphics draw only inside it, and pointer tests only
// hit them there. Masks inside masks clip to where they overlap. The clip is an upright screen
// rectangle: a rotated mask clips to the box around it.
class RectMask2D : public Component {
 public:
  RectTransform* rectTransform() const;
  // The mask's box on the screen (pixels from the bottom-left), as the camera sees it (none: an
  // overlay canvas).
  Rect ScreenRect(const Camera* camera) const;

 protected:
  void Awake() override;
};

}  // namespace engine
