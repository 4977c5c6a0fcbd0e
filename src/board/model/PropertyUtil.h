#pragma once
#include "board/model/BallType.h"

namespace qb {

// Family tests on ball kinds; each is a range (or list) of the kind's stored values.
class PropertyUtil {
 public:
  static bool IsColorBall(BallType t);
  static bool IsBombBall(BallType p);
  static bool IsSlimeBall(BallType p);
  static bool IsInkpotBall(BallType p);
  static bool IsAddStepBall(BallType p);
  static bool IsMirrorBall(BallType p);
  static bool IsGoldCoinBall(BallType p);
  static bool IsMegacellBall(BallType p);
  static bool IsCaskBall(BallType p);
  static bool IsSpringBall(BallType p);
  static bool IsGearBall(BallType p);
  static bool IsCannonBall(BallType p);
  static bool IsArcheryBall(BallType p);
  // 113 to 118; the uncoloured 112 counts too unless `colored` is asked for.
  static bool IsSingleColorBall(BallType p, bool colored);
  static bool IsChompyBall(BallType p);
  static bool IsClockwiseChompyBall(BallType p);
  static bool IsAnticlockwiseChompyBall(BallType p);
  static bool IsPitcherBall(BallType p);
  static bool IsDyeCannonBall(BallType p);
  // Boosters other than the extra ball (204).
  static bool IsPropBall(BallType p);
  static bool IsBigGoldCoinBall(BallType p);
  static bool IsWoodenCaskBall(BallType p);
};

}  // namespace qb
