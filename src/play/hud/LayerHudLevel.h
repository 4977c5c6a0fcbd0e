#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "play/hud/IHudLevel.h"

namespace qb {

class GameLayer;

// The running level as the HUD asks it: the play layer's boosters, its combo, its queued tips
// and the launcher's swap. Every request is dropped once the layer is gone; a refused or dropped
// booster still calls back (false), so the HUD never waits on it.
class LayerHudLevel : public IHudLevel {
 public:
  void SetLayer(GameLayer* layer);

  void UsePropBubble(BallType ballType, std::function<void(bool)> callback) override;
  void UseAddThreeBall(std::function<void(bool)> callback) override;
  void SetSpecBall(BallType ballType, std::function<void()> began, std::function<void()> ended) override;
  void RecoverSpecBall() override;
  void SetCombo(int32_t combo) override;
  // A tip under a HUD mark hangs on the mark; without a parent it plays over the board.
  void RunTipsEffect(HudTipsEffect effect) override;
  void Swap() override;

 private:
  engine::Handle<GameLayer> layer_;
};

}  // namespace qb
