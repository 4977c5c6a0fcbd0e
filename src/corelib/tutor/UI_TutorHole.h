#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace qb {

class UI_TutorLayer;

// Where a control lies on the screen for a tutorial hole: its corners' screen x and y (corner 0
// bottom-left, 1 top-left, 2 top-right, 3 bottom-right), the hole's centre and the layer point of
// that centre.
struct UI_TutorHole {
  float x0 = 0, y0 = 0, z0 = 0, y1 = 0, y2 = 0, x3 = 0;
  float cx() const { return x0 + (x3 - x0) * 0.5f; }
  float cy() const { return y0 + (y2 - y0) * 0.5f; }

  static UI_TutorHole Of(const engine::RectTransform& control, const engine::Camera& camera);
  // The local position in the layer of a screen point (the world point when the layer has no
  // rectangle).
  static engine::Vec3 InLayer(const UI_TutorLayer& layer, float sx, float sy, float z);
};

}  // namespace qb
