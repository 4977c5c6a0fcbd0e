#pragma once
#include <cstdint>

#include "board/model/LevelMeta.h"
#include "board/model/LevelType.h"
#include "services/seams/Installed.h"

namespace qb {

// The windows a level's end opens above the play scene: the won windows, the continue offer
// and the failed window. The screens install it while the play scene lives; without it a lost
// level ends at once and a won one opens nothing.
class ILevelEndWindows : public Installed<ILevelEndWindows> {
 public:
  virtual ~ILevelEndWindows() = default;

  virtual void OpenWin(int32_t score, int32_t stars, LevelType type) = 0;
  virtual void OpenChallengeWin(const LevelMeta& meta) = 0;
  // The shots ran out: the continue offer, which continues (GameControl::PlayOn) or gives up
  // (GameControl::ShowReplay).
  virtual void OpenPlayOn() = 0;
  // Auto play's answer to an open continue offer: declined as by its close button (nothing when
  // none is open).
  virtual void DeclinePlayOn() = 0;
  // The player gave up and the board has dropped; `goalBall` goals were left.
  virtual void OpenReplay(int32_t goalBall) = 0;
};

}  // namespace qb
