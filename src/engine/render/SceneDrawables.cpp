/*
 * Flattens the loaded scenes into a list of renderers and a list of UI graphics, then gives their
 * items sort keys. Gather rebuilds marked layouts first, then walks each root depth first, handing
 * the canvas, alpha, raycast and clip context down to the children. One counter numbers both
 * lists, so a renderer and a graphic in the overlay can be ordered against each other.
 */
#include "engine/render/SceneDrawables.h"

#include "engine/core/Engine.h"
#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Passed by value to each object: changes reach its own components and its children, but not its
// siblings.
struct UIState {
  Canvas* root = nullptr;
  Canvas* sorting = nullptr;
  bool hidden = false;  // under a disabled canvas
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
};

class Walker {
 public:
  explicit Walker(SceneDrawables& out) : out_(out) {}

  void Visit(GameObject* object, UIState ui) {
    if (!object->activeInHierarchy()) return;
    // Canvases and groups go first, so they apply to drawables on the same object even when listed
    // after them.
    for (const auto& c : object->components()) Structure(c.get(), ui);
    // After the rectangle is synced, whatever the order of the components.
    for (const auto& c : object->components()) Mask(c.get(), ui);
    for (const auto& c : object->components()) Drawable(c.get(), object, ui);
    for (Transform* child : object->transform()->children()) Visit(child->gameObject(), ui);
  }

 private:
  void Structure(Component* c, UIState& ui) {
    if (auto* canvas = FastCast<Canvas>(c)) {
      if (!canvas->enabled()) {
        // Nothing below clears this again, so an enabled canvas under a disabled one stays hidden
        // too.
        ui.hidden = true;
      } else if (!ui.root) {
        canvas->Refresh();
        ui.root = ui.sorting = canvas;
      } else if (canvas->overrideSorting()) {
        ui.sorting = canvas;
      }
    } else if (auto* group = FastCast<CanvasGroup>(c); group && group->enabled()) {
      // Groups multiply: 0.5 under 0.5 gives 0.25, or 0.5 when the inner one ignores its parents.
      ui.alpha = group->ignoreParentGroups() ? group->alpha() : ui.alpha * group->alpha();
      ui.blocksRaycasts = group->ignoreParentGroups() ? group->blocksRaycasts() : ui.blocksRaycasts && group->blocksRaycasts();
    } else if (auto* rect = FastCast<RectTransform>(c)) {
      rect->Sync();
    }
  }

  static void Mask(Component* c, UIState& ui) {
    auto* mask = FastCast<RectMask2D>(c);
    if (!mask || !mask->enabled() || !ui.root) return;
    Rect r = mask->ScreenRect(ui.root->eventCamera());
    // Nested masks can only narrow the clip.
    ui.clip = ui.clipped ? Rect::Intersect(ui.clip, r) : r;
    ui.clipped = true;
  }

  void Drawable(Component* c, GameObject* object, const UIState& ui) {
    if (auto* r = FastCast<Renderer>(c)) {
      bool overlay = ui.root && ui.root->drawsAsOverlay();
      // A disabled canvas hides renderers only when the root canvas is an overlay; otherwise they
      // still draw in the world.
      if (r->isActiveAndEnabled() && !(overlay && ui.hidden))
        out_.renderers.push_back({r, object->layer(), SortingLayers::IndexOf(r->sortingLayerName()),
                                  object->transform()->position().z + r->sortingFudge(), seq_++,
                                  overlay ? ui.sorting : nullptr});
    } else if (auto* g = FastCast<Graphic>(c)) {
      if (ui.root && !ui.hidden && g->isActiveAndEnabled())
        out_.graphics.push_back({g, ui.root, ui.sorting, ui.alpha, ui.blocksRaycasts, seq_++, ui.clipped, ui.clip});
    }
  }

  SceneDrawables& out_;
  uint32_t seq_ = 0;
};
}  // namespace

void SceneDrawables::Gather() {
  renderers.clear();
  graphics.clear();
  Engine* engine = Engine::Instance();
  if (!engine) return;
  LayoutRebuilder::RebuildMarked();
  Walker walker(*this);
  // Iterates over a copy of the roots, so a change to the scene's list cannot break the loop.
  for (Scene* scene : engine->loadedScenes())
    for (GameObject* root : std::vector<GameObject*>(scene->roots())) walker.Visit(root, {});
}

SortKey SceneDrawables::KeyOf(const UIItem& item, const Camera* camera) {
  SortKey key;
  key.pass = camera ? 0 : 1;
  key.cameraDepth = camera ? camera->depth() : 0;
  key.layer = SortingLayers::IndexOf(item.sorting->sortingLayerName());
  key.order = item.sorting->sortingOrder();
  // In the overlay depth is equal for all, so ties in layer and order fall to seq.
  key.depth = camera ? item.sorting->transform()->position().z : 0;
  key.seq = item.seq;
  return key;
}

// Needs a non-null overlaySorting. The fields match KeyOf without a camera, so a renderer with seq
// 5 draws between graphics 4 and 6 of the same canvas.
SortKey SceneDrawables::OverlayKeyOf(const WorldItem& item) {
  SortKey key;
  key.pass = 1;
  key.layer = SortingLayers::IndexOf(item.overlaySorting->sortingLayerName());
  key.order = item.overlaySorting->sortingOrder();
  key.seq = item.seq;
  return key;
}

}  // namespace engine
