#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "board/seams/IGameLayer.h"
#include "play/TouchLocks.h"
#include "play/standin/HeadlessHud.h"

namespace qb {

class BoardContext;
class CCNode;
class ITurnFlow;

// The parts of a play layer's view that every layer answers alike: the laser covers' records,
// the timed calls and the energy's flight time, the win's fireworks (PlayLayerSteps), and input
// locks counted per tag (TouchLocks). Until the play scene shows them, laser rings, collectables
// falling to the HUD and full energy bars show nothing and the HUD offers no free booster
// (HeadlessHud).
class LayerViewDefaults : public IGameLayer {
 public:
  void ActiveLaser() override;
  void NegativeLaser(const IntCoord& cell, BallType type) override;
  void RemoveLaserAni(const IntCoord& cell, float fadeTime) override;
  // The energy's flight to the HUD takes its 0.5 s before the callback.
  void CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) override;
  void PlayFireworkDisplay(int32_t shotsLeft, std::function<void()> ended) override;
  // The board drops after the pause.
  void PlayFailEffect(std::function<void()> drop) override;
  void RunAfter(float seconds, std::function<void()> call) override;

  void NegativeLaserRing(const IntCoord&, BallType, const ITileNode::Argument&) override {}
  void MoveLaserRing(const IntCoord&, const IntCoord&) override {}
  void MoveLaserRing(const std::vector<IntCoord>&, const std::vector<IntCoord>&) override {}
  void ActiveLaserRing(const IntCoord&) override {}
  void ActiveLaserRing(const IntCoord&, BallType) override {}

  IUIFormGame* uiFormGame() override { return hud_ ? hud_ : &headlessHud_; }
  // The scene's HUD, which answers for the stand-in while it is set (none: the stand-in).
  void SetHud(IUIFormGame* hud) { hud_ = hud; }
  void CheckFallingCollectItems(const IntCoord&) override {}
  void SetFireEnergyFull() override {}
  void SetBombEnergyFull() override {}
  void SetTouchEnabled(bool enabled, std::string_view tag) override { touchLocks_.Set(enabled, tag); }
  // No tag holds an input lock.
  bool TouchEnabled() const { return touchLocks_.Enabled(); }

 protected:
  // The layer's node, which runs its timed calls and holds the fireworks.
  virtual CCNode& LayerNode() = 0;
  // The board the layer shows; none before a level.
  virtual BoardContext* ShownBoard() = 0;
  virtual ITurnFlow& Flow() = 0;
  // Where the win's fireworks start, in the layer node's space.
  virtual engine::Vec2 FireworkOrigin() const { return {}; }
  // Every tag's locks go (a restart).
  void ClearTouchLocks() { touchLocks_.Clear(); }

 private:
  HeadlessHud headlessHud_;
  IUIFormGame* hud_ = nullptr;
  TouchLocks touchLocks_;
};

}  // namespace qb
