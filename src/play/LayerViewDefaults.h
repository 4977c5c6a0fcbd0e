#pragma once
#include <string_view>
#include <vector>

#include "board/seams/IGameLayer.h"
#include "play/TouchLocks.h"
#include "play/standin/HeadlessHud.h"

namespace qb {

// The parts of a play layer's view that every layer answers alike until the play scene shows
// them: laser rings, collectables falling to the HUD and full energy bars show nothing, the HUD
// offers no free booster (HeadlessHud), and input locks are counted per tag (TouchLocks).
class LayerViewDefaults : public IGameLayer {
 public:
  void NegativeLaserRing(const IntCoord&, BallType, const ITileNode::Argument&) override {}
  void MoveLaserRing(const IntCoord&, const IntCoord&) override {}
  void MoveLaserRing(const std::vector<IntCoord>&, const std::vector<IntCoord>&) override {}
  void ActiveLaserRing(const IntCoord&) override {}
  void ActiveLaserRing(const IntCoord&, BallType) override {}

  IUIFormGame* uiFormGame() override { return &hud_; }
  void CheckFallingCollectItems(const IntCoord&) override {}
  void SetFireEnergyFull() override {}
  void SetBombEnergyFull() override {}
  void SetTouchEnabled(bool enabled, std::string_view tag) override { touchLocks_.Set(enabled, tag); }
  // No tag holds an input lock.
  bool TouchEnabled() const { return touchLocks_.Enabled(); }

 private:
  HeadlessHud hud_;
  TouchLocks touchLocks_;
};

}  // namespace qb
