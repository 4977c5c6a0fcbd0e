/*
 * Lays a root canvas over the screen or its camera's view and answers which canvas governs scale,
 * sorting and camera for a nested one. Those answers come from walking up the transform parents on
 * each call, so reparenting needs no update here. Refresh combines them: eventCamera picks the
 * layout and scaleFactor sets the size.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Camera* Canvas::worldCamera() const { return camera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { camera_ = camera; }

bool Canvas::isRootCanvas() const {
  Transform* parent = transform()->parent();
  // The search starts at the parent so that this canvas does not find itself.
  return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // No early exit: the last canvas found on the way up is the outermost.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

const Canvas* Canvas::sortingCanvas() const {
  for (const Transform* t = transform(); t; t = t->parent()) {
    auto* c = t->gameObject()->GetComponent<Canvas>();
    // The nearest canvas that overrides sorting wins, this one included; otherwise the walk ends
    // at the root.
    if (c && (c->overrideSorting_ || c->isRootCanvas())) return c;
  }
  return this;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  // Recurses once at most, since the root's own rootCanvas is itself.
  if (root != this) return root->scaleFactor();
  if (auto* scaler = GetComponent<CanvasScaler>()) return scaler->FactorFor(Screen::width(), Screen::height());
  return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  // Only a world-space canvas falls back to the main camera; a camera canvas without one returns
  // null and is laid out as an overlay.
  if (root->renderMode_ == RenderMode::WorldSpace) return root->worldCamera() ? root->worldCamera() : Camera::main();
  return root->worldCamera();
}

bool Canvas::drawsAsOverlay() const { return eventCamera() == nullptr; }

void Canvas::Awake() {
  // Must come before Refresh, which does nothing without a RectTransform.
  RectTransform::Ensure(gameObject());
  Refresh();
}

void Canvas::Refresh() {
  if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  float factor = scaleFactor();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Transform* t = transform();
  if (Camera* camera = eventCamera()) {
    const Transform* ct = camera->transform();
    // The orthographic size is half the view's height. With size 5, factor 2 and a screen 1000
    // high, a unit is 0.02 and the rectangle 500 units high, which spans the full 10.
    float unitsPerCanvasUnit = 2 * camera->orthographicSize() * factor / h;
    t->SetPosition(ct->position() + ct->TransformDirection({0, 0, planeDistance_}));
    t->SetRotation(ct->rotation());
    t->SetLocalScale({unitsPerCanvasUnit, unitsPerCanvasUnit, unitsPerCanvasUnit});
  } else {
    t->SetPosition({w / 2, h / 2, 0});
    t->SetRotation(Quat::Identity());
    t->SetLocalScale({factor, factor, factor});
  }
  rect->SetPivot({0.5f, 0.5f});
  // Dividing by the factor cancels the scale: 1080 pixels at factor 1.5 make 720 units.
  rect->SetSizeDelta({w / factor, h / factor});
}

void Canvas::Deserialize(const Fields& fields) {
  std::string mode;
  // An unknown name selects the overlay mode.
  if (fields.Read("renderMode", mode))
    renderMode_ = mode == "ScreenSpaceCamera" ? RenderMode::ScreenSpaceCamera
                  : mode == "WorldSpace"      ? RenderMode::WorldSpace
                                              : RenderMode::ScreenSpaceOverlay;
  if (fields.Has("worldCamera")) camera_ = fields.ComponentRef<Camera>("worldCamera");
  fields.Read("planeDistance", planeDistance_);
  fields.Read("sortingLayer", sortingLayerName_);
  fields.Read("sortingOrder", sortingOrder_);
  fields.Read("overrideSorting", overrideSorting_);
  fields.Read("scaleFactor", scaleFactor_);
}

}  // namespace engine
