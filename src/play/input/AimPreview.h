#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "engine/core/Math.h"
#include "play/input/AimSelect.h"

namespace qb {

class GameLayer;

// What an aim shows on the board before the shot: cannons beside the landing cell turn to fire
// away from it (the board takes their new kind, so the shot meets them turned), masks beside it
// open (for a fire ball, the masks of what it burns), transparent balls the flight crosses
// become see-through and what the shot sets off is lit (AimSelect). Every aim change undoes the
// last one's preview first; the release keeps the cannons as they are turned and the masks
// open, and the shot's flight breaks the transparent balls it crossed (the lenses, kept until
// the next aim).
class AimPreview {
 public:
  // Opacity of a transparent ball the aim crosses.
  static constexpr int32_t kLensOpacity = 125;

  explicit AimPreview(GameLayer& layer) : layer_(layer), select_(layer) {}

  // After every aim change.
  void OnAimBegan();
  // At the release.
  void OnAimEnded();
  // Cannons whose flag the current aim did not set go back to their own kind.
  void ResetCannons();
  // The see-through balls are whole again (they stay the lenses until the next aim).
  void ResetLenses();

  // The cannons the aim turned, with their own kind and whether the current aim turns them.
  const std::map<IntCoord, std::pair<BallType, bool>>& cannons() const { return cannons_; }
  const std::set<IntCoord>& lenses() const { return lenses_; }
  AimSelect& Select() { return select_; }

  // The kind a cannon (or dye cannon) takes to fire away from a landing cell in direction
  // flag `d` (kLeft 2 ... kLeftBottom 64); its own kind for other balls.
  static BallType TurnedCannon(BallType type, int32_t d);

 private:
  void TurnCannons(const IntCoord& landing);
  void OpenMasks(const IntCoord& landing);
  void OpenBurntMasks(const std::vector<engine::Vec2>& dots);
  void Turn(const IntCoord& cell, BallType type);
  void MakeLenses(const IntCoord& landing);
  void SetLens(const IntCoord& cell);

  GameLayer& layer_;
  AimSelect select_;
  std::map<IntCoord, std::pair<BallType, bool>> cannons_;
  std::set<IntCoord> lenses_;
};

}  // namespace qb
