#include "play/control/GameSceneContent.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "play/Display.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "play/input/TouchSimulator.h"
#include "play/screen/CameraAdjust.h"

namespace qb {

namespace {
// The night-blue behind the board.
const engine::Color kBackdrop = engine::Color::FromBytes(40, 52, 84);
}  // namespace

GameControl* GameSceneContent::Build(int32_t levelId, LevelType levelType, std::shared_ptr<LevelMeta> meta) {
  FitCamera();
  // Made inactive so that its start-up (at activation) reads the level it was given; it brings
  // up the assets the play layer is made of, and starts the level in the next frame.
  engine::GameObject* object = engine::GameObject::Create("GameControl");
  object->SetActive(false);
  auto* control = object->AddComponent<GameControl>();
  control->levelId = levelId;
  control->levelType = levelType;
  control->levelMeta = std::move(meta);
  object->SetActive(true);
  GameLayer* layer = GameLayer::Create();
  layer->isOpenShake = true;
  AddWalls(*layer);
  AddTouchCollider(*layer);
  control->layer = layer;
  return control;
}

void GameSceneContent::FitCamera() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  camera->SetBackgroundColor(kBackdrop);
  auto* adjust = camera->gameObject()->AddComponent<CameraAdjust>();
  adjust->mDefaultOrthographicSize = kOrthographicSize;
  adjust->RefreshAdjust();
}

void GameSceneContent::AddWalls(GameLayer& layer) {
  // Where the aim line's set-up puts them: the top just above the design screen, the bottom
  // below it, the sides 0.1 inside its edges.
  const engine::Vec2 places[] = {{0, Display::design_half_height + kWallThickness / 2},
                                 {0, -1 - Display::design_half_height},
                                 {0.1f - Display::design_half_width, 0},
                                 {Display::design_half_width - 0.1f, 0}};
  const engine::Vec2 sizes[] = {{Display::design_width * 3, kWallThickness},
                                {Display::design_width * 3, kWallThickness},
                                {kWallThickness, kSideWallLength},
                                {kWallThickness, kSideWallLength}};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* wall = engine::GameObject::Create(std::string(kWallNames[i]), layer.transform());
    wall->SetLayer(engine::Layers::kWall);
    wall->transform()->SetLocalPosition(engine::Vec3{places[i].x, places[i].y, 0});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize(sizes[i]);
  }
}

void GameSceneContent::AddTouchCollider(GameLayer& layer) {
  // The whole field, so a finger anywhere on the board aims; the HUD's buttons stand above it.
  layer.gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({Display::design_width, kSideWallLength});
  layer.gameObject()->AddComponent<TouchSimulator>()->SetEnabled(false);
}

}  // namespace qb
