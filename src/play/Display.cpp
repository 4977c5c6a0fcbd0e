/*
 * Caches the visible height in one function-local static, filled on first read and overwritten by
 * Init; camera changes in between do not show.
 */
#include "play/Display.h"

#include "engine/render/Camera.h"

namespace qb {

namespace {
float MainCameraHeight() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? 2 * camera->orthographicSize() : Display::design_height;
}
}  // namespace

float& Display::VisibleHeight() {
  static float height = MainCameraHeight();
  return height;
}

void Display::Init() { VisibleHeight() = MainCameraHeight(); }

float Display::visible_height() { return VisibleHeight(); }

}  // namespace qb
