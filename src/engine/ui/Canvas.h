#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;

// The root of a UI tree. A root canvas lays itself over the screen every frame: an overlay
// canvas works in screen pixels (its world position is the screen centre, its scale the
// canvas scale) and draws above the world; a screen-space-camera canvas stands planeDistance in
// front of its camera, covers that camera's view and sorts with the world's renderers by its
// sorting layer and order; a world-space canvas stays where it is put. A camera canvas without
// a camera behaves as an overlay. A nested canvas belongs to its parent's tree unless it
// overrides sorting, in which case its subtree sorts by its own layer and order.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool override) { overrideSorting_ = override; }

  bool isRootCanvas() const;
  // The outermost canvas above (or this one).
  Canvas* rootCanvas() const;
  // The canvas whose layer and order this one's graphics sort by.
  const Canvas* sortingCanvas() const;
  // Screen pixels per canvas unit: the root's, from a CanvasScaler on it when there is one.
  float scaleFactor() const;
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }
  // The camera through which the tree is seen; none for an overlay.
  Camera* eventCamera() const;
  bool drawsAsOverlay() const;

  // Lays a root canvas over the screen now (drawing and hit tests call it too).
  void Refresh();

  // Fields: "renderMode" ("ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"),
  // "worldCamera" (a path from the template root to an object with a camera), "planeDistance",
  // "sortingLayer", "sortingOrder", "overrideSorting", "scaleFactor".
  void Deserialize(const Fields& fields) override;
  // Before every other component, so the game reads laid-out positions.
  int ExecutionOrder() const override { return -30000; }

 protected:
  void Awake() override;
  void Update() override { Refresh(); }

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> camera_;
  float planeDistance_ = 100;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
};

}  // namespace engine
