#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Renderer;

// Where an item falls in the drawing order: passes (camera passes by camera depth, then the
// overlay), sorting layer, order in layer, depth (larger z first, so nearer draws later), then
// the hierarchy order.
struct SortKey {
  int pass = 0;  // 0: a camera's pass, 1: the overlay
  float cameraDepth = 0;
  int layer = 0;
  int order = 0;
  float depth = 0;
  uint32_t seq = 0;
  bool DrawsBefore(const SortKey& o) const {
    if (pass != o.pass) return pass < o.pass;
    if (cameraDepth != o.cameraDepth) return cameraDepth < o.cameraDepth;
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    if (depth != o.depth) return depth > o.depth;
    return seq < o.seq;
  }
};

// What the loaded scenes would draw now: every drawn world renderer and every drawn UI graphic
// with its canvas context, in hierarchy order (active scene, then the persistent objects). Root
// canvases are laid over the screen, marked layouts rebuilt and rectangles re-anchored on the
// way.
struct SceneDrawables {
  struct WorldItem {
    Renderer* renderer;
    int objectLayer;
    int sortingLayer;
    float depth;
    uint32_t seq;
    // Under a canvas laid over the screen: drawn in the overlay pass, in the canvas's order and
    // at its place in the hierarchy (a window's particles), instead of by the cameras.
    Canvas* overlaySorting = nullptr;
  };
  struct UIItem {
    Graphic* graphic;
    Canvas* root;
    Canvas* sorting;
    float alpha;          // of the canvas groups above
    bool blocksRaycasts;  // no group above turned raycasts off
    uint32_t seq;
    // Under a RectMask2D: shown and hit only inside clip (screen pixels from the bottom-left).
    bool clipped = false;
    Rect clip;
  };
  std::vector<WorldItem> renderers;
  std::vector<UIItem> graphics;

  void Gather();
  // The key of a UI item for the pass of camera (none: the overlay).
  static SortKey KeyOf(const UIItem& item, const Camera* camera);
  // The overlay pass's key of a renderer under an overlay canvas.
  static SortKey OverlayKeyOf(const WorldItem& item);
};

}  // namespace engine
