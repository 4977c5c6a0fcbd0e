#pragma once
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace enginetest {

// A fresh engine with a design-sized screen and a main camera at (0, 0, -10) showing the
// 7.2 x 12.8 design area; sprites are plain white squares, so what a quad draws is its tint.
class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(720, 1280);
    engine::SortingLayers::Reset();
    camera = engine::Camera::CreateMain();
  }

  static std::shared_ptr<engine::Sprite> WhiteSquare(float units = 1) {
    int px = static_cast<int>(units * 100);
    auto page = std::make_shared<engine::Bitmap>(px, px);
    for (int y = 0; y < px; ++y)
      for (int x = 0; x < px; ++x) page->SetPixel(x, y, engine::Color::White());
    return std::make_shared<engine::Sprite>("white", page, engine::RectInt{0, 0, px, px});
  }

  engine::SpriteRenderer* MakeSprite(const std::string& name, engine::Color color, const std::string& layer = "Default",
                                     int order = 0, engine::Vec3 position = {}, engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(WhiteSquare());
    r->SetColor(color);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  }

  engine::RenderFrame Collect() {
    engine::RenderFrame frame;
    engine::Graphics::CollectFrame(frame);
    return frame;
  }

  // The red channel of each drawn quad or triangle list, in drawing order: tests give each
  // object a distinct red to name it.
  static std::vector<int> DrawnReds(const engine::RenderFrame& frame) {
    std::vector<int> reds;
    for (const auto& c : frame.commands) {
      if (c.kind == engine::DrawCommand::Kind::Quad) reds.push_back(frame.vertices[c.first].r);
      if (c.kind == engine::DrawCommand::Kind::Triangles) reds.push_back(frame.vertices[static_cast<size_t>(frame.indices[c.first])].r);
    }
    return reds;
  }

  static engine::Color Red(int value) { return engine::Color::FromBytes(static_cast<uint8_t>(value), 0, 0); }

  engine::Camera* camera = nullptr;
};

}  // namespace enginetest
