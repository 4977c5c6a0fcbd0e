#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/model/BallType.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace qb {

// A queued skeleton tip of the play layer (a full booster bar, a star flying off the score
// bar): the skeleton and its animations, where it stands, and what runs when its first
// animation ends (handed the effect's object) and when it is gone.
struct HudTipsEffect {
  std::string marrowName;
  std::string aniName;
  std::string endAniName;
  engine::Transform* parent = nullptr;  // none: the play layer's own transform
  engine::Vec3 offset;
  std::string objectName;
  int32_t zOrder = 0;
  std::string sortingLayer;
  std::function<void(engine::GameObject*)> onShown;
};

// What the in-level HUD asks of the level it shows: loading boosters into the launcher, the
// free boosters' special shot, the combo, and the play layer's queued tips.
class IHudLevel {
 public:
  virtual ~IHudLevel() = default;
  // Loads a booster ball; the callback tells whether the launcher took it (a full magazine
  // refuses).
  virtual void UsePropBubble(BallType ballType, std::function<void(bool)> callback) = 0;
  // Three extra colour balls; refused while more than three are loaded.
  virtual void UseAddThreeBall(std::function<void(bool)> callback) = 0;
  // Loads a free booster's shot: began when it is fired, ended once the board has settled.
  virtual void SetSpecBall(BallType ballType, std::function<void()> began, std::function<void()> ended) = 0;
  virtual void RecoverSpecBall() = 0;
  virtual void SetCombo(int32_t combo) = 0;
  virtual void RunTipsEffect(HudTipsEffect effect) = 0;
  // Swaps the launcher's two balls with their animation.
  virtual void Swap() = 0;
};

}  // namespace qb
