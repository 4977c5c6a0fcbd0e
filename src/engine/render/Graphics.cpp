/*
 * Turns the loaded scenes into one flat command list. CollectFrame gathers the drawables once,
 * then fills a reused entry list for each camera in turn and a last time for the overlay. Emit
 * sorts that list and lets the entries append their commands to the frame, so the order of
 * appending is the order of drawing. Clipper adds clip commands between them, and StencilHoles
 * works on the commands a graphic has just added. Entries point into the local SceneDrawables,
 * which has to stay unchanged until the last Emit.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawables.h"
#include "engine/render/Screen.h"
#include "engine/render/StencilHoles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// One of the two pointers is set and the other is null; Emit takes a null renderer to mean a UI
// item.
struct Entry {
  SortKey key;
  const Renderer* renderer;  // or
  const SceneDrawables::UIItem* ui;
};

void AddClear(RenderFrame& frame, Color color) {
  DrawCommand clear;
  clear.kind = DrawCommand::Kind::Clear;
  clear.clearColor = color;
  frame.commands.push_back(clear);
}

// Clips the frame to masks as the sorted UI items ask, and leaves out the items a mask hides
// whole.
class Clipper {
 public:
  Clipper(RenderFrame& frame, const Camera* camera) : frame_(frame), camera_(camera) {}
  // Ends a clip still open after the last entry, so one camera's mask does not cut what the next
  // pass draws.
  ~Clipper() { Set(nullptr); }

  // False when the item is masked away.
  bool Prepare(const SceneDrawables::UIItem* ui) {
    if (ui && ui->clipped) {
      if (ui->clip.width <= 0 || ui->clip.height <= 0) return false;
      // An item without a rect transform cannot be tested against the mask and is kept.
      if (auto* rect = ui->graphic->rectTransform(); rect && !rect->ScreenBox(camera_).Overlaps(ui->clip)) return false;
    }
    // World renderers arrive here as null, so they also end a clip left by the UI item before
    // them.
    Set(ui && ui->clipped ? &ui->clip : nullptr);
    return true;
  }

 private:
  void Set(const Rect* clip) {
    if (!clip && !clipping_) return;
    // Neighbours under an equal mask share one clip command.
    if (clip && clipping_ && *clip == current_) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clip;
    command.clipToRect = clip != nullptr;
    if (clip) {
      current_ = *clip;
      // The mask's y runs up from the bottom and the target's runs down: in a frame 600 high, a
      // mask at y 100 and 50 high gets top 600 - (100 + 50) = 450.
      float top = static_cast<float>(frame_.height) - (clip->y + clip->height);
      command.clipRect = {clip->x, top, clip->width, clip->height};
    }
    clipping_ = clip != nullptr;
    frame_.commands.push_back(command);
  }

  RenderFrame& frame_;
  const Camera* camera_;
  bool clipping_ = false;
  Rect current_;
};

void Emit(std::vector<Entry>& entries, RenderFrame& frame, DrawContext& context, const Camera* camera) {
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key.DrawsBefore(b.key); });
  Clipper clipper(frame, camera);
  StencilHoles holes;
  for (const Entry& e : entries) {
    if (!clipper.Prepare(e.ui)) continue;
    if (e.renderer) {
      e.renderer->Draw(context);
      continue;
    }
    const Graphic* graphic = e.ui->graphic;
    // Taken after Prepare, so a clip command added there does not count among the graphic's own.
    size_t first = frame.commands.size();
    graphic->DrawGraphic(context, e.ui->alpha);
    if (StencilHoles::IsWrite(graphic->material().get()))
      holes.TakeHoles(frame, first);
    else if (StencilHoles::IsMask(graphic->material().get()))
      holes.CutMask(frame, first);
  }
}

// Maps y to height - y: at height 600, y 150 becomes 450.
Mat4 OverlayToPixels(int height) {
  Mat4 m;
  m.m[1][1] = -1;
  m.m[3][1] = static_cast<float>(height);
  return m;
}
}  // namespace

void Graphics::CollectFrame(RenderFrame& frame) {
  frame.Clear(Screen::width(), Screen::height());
  // Gives a known background when there is no camera, or when none clears to a solid colour.
  AddClear(frame, Color::Black());
  SceneDrawables scene;
  scene.Gather();

  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  std::vector<Entry> entries;
  for (const Camera* camera : cameras) {
    if (camera->clearFlags() == Camera::ClearFlags::SolidColor) AddClear(frame, camera->backgroundColor());
    entries.clear();
    for (const auto& item : scene.renderers) {
      if (item.overlaySorting) continue;
      // The & 31 keeps the shift inside the 32-bit mask; layer 33 would test bit 1.
      if (!(camera->cullingMask() & (1u << (item.objectLayer & 31)))) continue;
      SortKey key{0, camera->depth(), item.sortingLayer, item.renderer->sortingOrder(), item.depth, item.seq};
      entries.push_back({key, item.renderer, nullptr});
    }
    for (const auto& item : scene.graphics)
      if (item.root->eventCamera() == camera) entries.push_back({SceneDrawables::KeyOf(item, camera), nullptr, &item});
    DrawContext context(frame, camera->WorldToPixelsMatrix());
    Emit(entries, frame, context, camera);
  }

  entries.clear();
  for (const auto& item : scene.graphics)
    if (item.root->drawsAsOverlay()) entries.push_back({SceneDrawables::KeyOf(item, nullptr), nullptr, &item});
  // The camera loop skipped these; here they sort among the overlay canvases, and no culling mask
  // applies.
  for (const auto& item : scene.renderers)
    if (item.overlaySorting) entries.push_back({SceneDrawables::OverlayKeyOf(item), item.renderer, nullptr});
  DrawContext overlay(frame, OverlayToPixels(frame.height));
  Emit(entries, frame, overlay, nullptr);
}

}  // namespace engine
