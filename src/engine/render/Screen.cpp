/*
 * Keeps the surface size in two function-local statics that start at the design size; SetSize
 * turns zero or negative sides into 1, so neither side is ever below one pixel.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
int& Width() {
  static int w = Screen::kDesignWidth;
  return w;
}
int& Height() {
  static int h = Screen::kDesignHeight;
  return h;
}
}  // namespace

int Screen::width() { return Width(); }
int Screen::height() { return Height(); }

void Screen::SetSize(int width, int height) {
  Width() = width > 0 ? width : 1;
  Height() = height > 0 ? height : 1;
}

float Screen::dpi() { return 96.0f; }
int Screen::refreshRate() { return 60; }
Rect Screen::safeArea() { return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())}; }

}  // namespace engine
