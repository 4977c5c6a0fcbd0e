#pragma once
#include <cstdint>

#include "screens/prompts/IGameControl.h"

namespace qb {

// The running play scene's level controller as the level windows use it; a level restart
// happens behind the cloud curtain.
class RunningGameControl : public IGameControl {
 public:
  int32_t LevelId() const override;
  void Replay() override { ReplayBehindCurtain(); }
  // The curtain closes, the level restarts behind it and the curtain opens; without a curtain
  // the level restarts at once.
  static void ReplayBehindCurtain();
};

}  // namespace qb
