#pragma once
#include <functional>
#include <string_view>

#include "board/model/IntCoord.h"

namespace qb {

class IAimLine;
class IBattery;
class IUIFormGame;

// The play layer's launcher and HUD as the rules see them: the magazine, the aim line, the
// free-booster panel, the energies and collectables that fly to the HUD, and the input locks.
class ILauncherView {
 public:
  virtual ~ILauncherView() = default;

  virtual IBattery* battery() = 0;
  virtual IAimLine* aimLine() = 0;
  virtual IUIFormGame* uiFormGame() = 0;

  virtual void CheckFallingCollectItems(const IntCoord& cell) = 0;
  virtual void CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) = 0;
  virtual void SetFireEnergyFull() = 0;
  virtual void SetBombEnergyFull() = 0;
  // Each tag holds locks; input is on again only when no tag holds any.
  virtual void SetTouchEnabled(bool enabled, std::string_view tag) = 0;
};

}  // namespace qb
