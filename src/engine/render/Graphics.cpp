#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawables.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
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

void Emit(std::vector<Entry>& entries, DrawContext& context) {
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key.DrawsBefore(b.key); });
  for (const Entry& e : entries) {
    if (e.renderer) {
      e.renderer->Draw(context);
    } else {
      e.ui->graphic->DrawGraphic(context, e.ui->alpha);
    }
  }
}

Mat4 OverlayToPixels(int height) {
  Mat4 m;
  m.m[1][1] = -1;
  m.m[3][1] = static_cast<float>(height);
  return m;
}
}  // namespace

void Graphics::CollectFrame(RenderFrame& frame) {
  frame.Clear(Screen::width(), Screen::height());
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
      if (!(camera->cullingMask() & (1u << (item.objectLayer & 31)))) continue;
      SortKey key{0, camera->depth(), item.sortingLayer, item.renderer->sortingOrder(), item.depth, item.seq};
      entries.push_back({key, item.renderer, nullptr});
    }
    for (const auto& item : scene.graphics)
      if (item.root->eventCamera() == camera) entries.push_back({SceneDrawables::KeyOf(item, camera), nullptr, &item});
    DrawContext context(frame, camera->WorldToPixelsMatrix());
    Emit(entries, context);
  }

  entries.clear();
  for (const auto& item : scene.graphics)
    if (item.root->drawsAsOverlay()) entries.push_back({SceneDrawables::KeyOf(item, nullptr), nullptr, &item});
  DrawContext overlay(frame, OverlayToPixels(frame.height));
  Emit(entries, overlay);
}

}  // namespace engine
