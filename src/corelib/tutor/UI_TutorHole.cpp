/*
 * Projects a control's corners to the screen and turns screen points into positions in the
 * tutorial layer, so that a hole can be laid over the control.
 */
#include "corelib/tutor/UI_TutorHole.h"

#include "corelib/tutor/UI_TutorLayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace qb {

UI_TutorHole UI_TutorHole::Of(const engine::RectTransform& control, const engine::Camera& camera) {
  engine::Vec3 corners[4];
  control.GetWorldCorners(corners);
  engine::Vec3 s0 = camera.WorldToScreenPoint(corners[0]), s1 = camera.WorldToScreenPoint(corners[1]);
  engine::Vec3 s2 = camera.WorldToScreenPoint(corners[2]), s3 = camera.WorldToScreenPoint(corners[3]);
  // One coordinate of each further corner is enough, as the control is taken to be an upright
  // rectangle on the screen.
  return {s0.x, s0.y, s0.z, s1.y, s2.y, s3.x};
}

engine::Vec3 UI_TutorHole::InLayer(const UI_TutorLayer& layer, float sx, float sy, float z) {
  auto* rect = layer.GetComponent<engine::RectTransform>();
  if (!rect) return {sx, sy, z};
  float w = rect->rect().width, h = rect->rect().height;
  // Scales from screen size to layer size, then shifts by half so that the screen's centre becomes
  // 0: with a layer 1000 wide on a screen 2000 wide, sx 1500 gives 750 - 500 = 250.
  return {sx * w / static_cast<float>(engine::Screen::width()) - w * 0.5f, sy * h / static_cast<float>(engine::Screen::height()) - h * 0.5f, z};
}

}  // namespace qb
