#pragma once
#include "engine/core/Geometry.h"

namespace engine {

// The drawing surface in pixels: the window's drawable size, or the design size (720 x 1280)
// headless. Screen positions count from the bottom-left corner, y up.
class Screen {
 public:
  static constexpr int kDesignWidth = 720;
  static constexpr int kDesignHeight = 1280;

  static int width();
  static int height();
  // The window backend reports its size here; tests choose a screen shape.
  static void SetSize(int width, int height);
  static float dpi();
  static int refreshRate();
  // The whole screen: desktop screens have no notch.
  static Rect safeArea();
};

}  // namespace engine
