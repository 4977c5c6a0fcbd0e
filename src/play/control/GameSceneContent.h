#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "board/model/LevelMeta.h"
#include "board/model/LevelType.h"

namespace qb {

class GameControl;
class GameLayer;

// The play scene's own objects, made when "GameScene" loads: the main camera fitted to the
// 7.2 x 12.8 design screen, the play layer (shaking at its pieces' moments) with the aim line's
// four walls and the collider its touches are picked on, and the level controller, which starts
// `levelId` of `levelType` (or the level `meta` handed in) when it starts.
class GameSceneContent {
 public:
  GameSceneContent() = delete;

  static constexpr float kOrthographicSize = 6.4f;
  static constexpr std::string_view kWallNames[] = {"Top", "Bottom", "Left", "Right"};
  // Thickness of every wall; the side walls reach far above and below the screen.
  static constexpr float kWallThickness = 0.2f;
  static constexpr float kSideWallLength = 40;

  // Needs the scene's main camera (made before).
  static GameControl* Build(int32_t levelId, LevelType levelType = LevelType::eNormal, std::shared_ptr<LevelMeta> meta = nullptr);
  // The aim line's walls as children of the play layer (the aim line places them).
  static void AddWalls(GameLayer& layer);
  // The field's collider and the touch component, switched off until a level starts.
  static void AddTouchCollider(GameLayer& layer);

 private:
  static void FitCamera();
};

}  // namespace qb
