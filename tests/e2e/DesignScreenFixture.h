#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "play/Display.h"
#include "play/PlayComponents.h"
#include "scene/AssetManager.h"
#include "scene/SceneComponents.h"

namespace e2e {

// An engine on the design screen (720 x 1280, camera size 6.4 over a plain backdrop) with the
// scene and play kinds registered and the shipped art loaded, for pictures of the play scene.
class DesignScreenTest : public ::testing::Test {
 protected:
  static inline const engine::Color kBackdrop = engine::Color::FromBytes(40, 52, 84);

  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    engine::Screen::SetSize(720, 1280);
    engine::SortingLayers::Reset();
    auto* camera = engine::Camera::CreateMain();
    camera->SetOrthographicSize(6.4f);
    camera->SetBackgroundColor(kBackdrop);
    qb::RegisterSceneComponents();
    qb::RegisterPlayComponents();
    qb::AssetManager::GetInstance().Load();
    qb::Display::Init();
  }
  void TearDown() override {
    engine_.reset();
    qb::AssetManager::ResetForTests();
  }
  // The largest channel difference, in bytes.
  static float Distance(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) * 255;
  }
  // The screen pixel (y down) of a world point.
  static std::pair<int, int> Pixel(engine::Vec2 world) {
    return {static_cast<int>(std::lround((world.x + 3.6f) * 100)), static_cast<int>(std::lround((6.4f - world.y) * 100))};
  }

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace e2e
